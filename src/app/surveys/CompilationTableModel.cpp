#include "surveys/CompilationTableModel.h"

#include "surveys/DietSurvey.h"

#include <QFont>

CompilationTableModel::CompilationTableModel(DietSurvey& survey, QObject* parent)
    : QAbstractTableModel(parent), m_survey(survey)
{
    connect(&m_survey, &DietSurvey::compiled, this, [this] {
        beginResetModel();
        endResetModel();
    });
}

int CompilationTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_survey.compilation().lineCount();
}

int CompilationTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_survey.compilation().columnCount();
}

QVariant CompilationTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const SurveyCompilation& c = m_survey.compilation();
    if (role == Qt::DisplayRole)
        return c.cell(index.row(), index.column());
    if (role == Qt::FontRole && c.line(index.row()).kind != SurveyCompilation::Kind::Meal) {
        QFont f;
        f.setBold(true);
        return f;
    }
    if (role == Qt::TextAlignmentRole && index.column() >= 5)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant CompilationTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    return section == 0 ? QVariant(QString()) : QVariant(m_survey.compilationTitles().value(section - 1));
}
