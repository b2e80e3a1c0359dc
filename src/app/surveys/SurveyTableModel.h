#pragma once

#include <QAbstractTableModel>
#include <QHash>

class DietSurvey;

// The survey table as the survey window's grid shows it: data rows 1-4999 as
// model rows 0-4998, columns 0-139, the titles as the header. Cells the
// compilation found fault with are coloured, with the reason as tooltip.
class SurveyTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit SurveyTableModel(DietSurvey& survey, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Survey row (1-4999) of a model row, and back.
    static int surveyRow(const QModelIndex& index) { return index.row() + 1; }
    QModelIndex cellIndex(int surveyRow, int column) const { return index(surveyRow - 1, column); }

private:
    void takeProblems();

    DietSurvey& m_survey;
    QHash<int, QString> m_problems; // row * 256 + column -> reason
};
