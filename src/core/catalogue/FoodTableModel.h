#pragma once

#include "catalogue/TableEditing.h"

#include <QSqlTableModel>

class Dialogs;
class NutrientList;

// One food table for a table window: every field in layout order, written a
// row at a time when the cursor leaves the row. Every typed value is checked
// before the model takes it: a number field takes only a number that is not
// negative (empty means "no value"), and a code must be new, not empty, and
// of the table's form ("egna" + number in the own table, "dab" + digits in
// the commercial one). A refused value is named in a message and the row
// keeps what it held, so nothing is written half.
class FoodTableModel : public QSqlTableModel
{
    Q_OBJECT
public:
    FoodTableModel(TableEditing::TableWindowKind kind, const QSqlDatabase& db, Dialogs& dialogs,
                   QObject* parent = nullptr);

    TableEditing::TableWindowKind kind() const { return m_kind; }

    // Column titles: field names, the amino acids' from the nutrient labels.
    void setTitles(const NutrientList& nutrients);

    // "Nummerordning" and "Alfabetisk ordning".
    void sortByCode();
    void sortByName();
    bool sortedByName() const { return m_byName; }

    // The row of the first record at or after `text` in name order (the
    // model must be sorted by name); the last row when none is.
    int nearestByName(const QString& text);
    // Fetches every row, so that the last record can be shown.
    void fetchAll();

    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Whether a code has the form of the table's codes.
    static bool codeFollowsRule(TableEditing::TableWindowKind kind, const QString& code);

private:
    bool codeTaken(const QString& code, int exceptRow) const;

    TableEditing::TableWindowKind m_kind;
    Dialogs& m_dialogs;
    bool m_byName = false;
};
