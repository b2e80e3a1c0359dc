#include "surveys/SurveyTableModel.h"

#include "surveys/DietSurvey.h"

#include <QColor>

SurveyTableModel::SurveyTableModel(DietSurvey& survey, QObject* parent)
    : QAbstractTableModel(parent), m_survey(survey)
{
    connect(&m_survey, &DietSurvey::tableChanged, this, [this] {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    });
    connect(&m_survey, &DietSurvey::compiled, this, [this] {
        takeProblems();
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                         {Qt::BackgroundRole, Qt::ToolTipRole});
    });
}

void SurveyTableModel::takeProblems()
{
    m_problems.clear();
    for (const SurveyProblem& p : m_survey.compilation().problems())
        m_problems.insert(p.row * 256 + p.column, p.text);
}

int SurveyTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : SurveyTable::LastRow;
}

int SurveyTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : SurveyTable::ColumnCount;
}

QVariant SurveyTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = surveyRow(index);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return m_survey.table().cell(row, index.column());
    case Qt::BackgroundRole:
        if (m_problems.contains(row * 256 + index.column()))
            return QColor(255, 200, 200);
        if (index.column() == SurveyTable::RowNumber)
            return QColor(235, 235, 235);
        return {};
    case Qt::ToolTipRole:
        return m_problems.value(row * 256 + index.column());
    default:
        return {};
    }
}

QVariant SurveyTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return m_survey.table().title(section);
    return section + 1;
}

bool SurveyTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.column() == SurveyTable::RowNumber)
        return false;
    const QString text = value.toString();
    if (text == m_survey.table().cell(surveyRow(index), index.column()))
        return true; // an unchanged cell is no edit
    m_survey.editCell(surveyRow(index), index.column(), text);
    return true;
}

Qt::ItemFlags SurveyTableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.column() != SurveyTable::RowNumber)
        f |= Qt::ItemIsEditable;
    return f;
}
