#pragma once

#include <QString>
#include <QStringList>
#include <array>

class Dialogs;
class NutrientList;
class TableStore;

// The one-food editor ("Ändra i livsmedelstabellen" on the food list): the
// descriptive values and the 72 nutrients of one food, as texts in a
// two-column grid, written back to the table the food was found in.
class FoodEditorForm
{
public:
    static constexpr int RowCount = 77;
    static constexpr int FirstNutrientRow = 5;

    FoodEditorForm(TableStore& store, Dialogs& dialogs, const NutrientList& nutrients);

    // Looks the code up in livtab100, fabrikant, egna and dabas in that order
    // and fills the grid. False (after "Livsmedel med nr <code> finns ej.")
    // when no table has it; the grid is then left as it was.
    bool open(const QString& code);

    bool isOpen() const { return !m_table.isEmpty(); }
    QString table() const { return m_table; }
    QString code() const { return m_code; }
    // The window caption: the food's name as it was opened.
    QString caption() const { return m_caption; }

    QString label(int row) const { return m_labels[std::size_t(row)]; }
    QString value(int row) const { return m_values[std::size_t(row)]; }
    void setValue(int row, const QString& text);

    // "Verkställ": writes the cells the user changed since the food was
    // opened (or last applied) and nothing else. The grid shows each nutrient
    // with its display decimals, while most foods of the national table hold
    // finer values (retinol equivalents 2.2 shown as "2"): writing back the
    // shown texts would round every value the user never touched. A changed
    // number cell that is not a number, or is negative, is named in a message
    // and nothing is written. An emptied nutrient cell stores "no value".
    // Shows "Klart".
    bool apply();

    static const QStringList& note();

private:
    TableStore& m_store;
    Dialogs& m_dialogs;
    const NutrientList& m_nutrients;
    QString m_table;
    QString m_code;
    QString m_caption;
    std::array<QString, RowCount> m_labels;
    std::array<QString, RowCount> m_values;
    std::array<QString, RowCount> m_shown; // the texts as opened or last applied
};
