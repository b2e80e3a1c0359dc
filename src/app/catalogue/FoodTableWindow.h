#pragma once

#include "catalogue/TableEditing.h"

#include <QWidget>

class FoodTableModel;
class Program;
class QLabel;
class QPushButton;
class QTableView;

// One food table in a grid of all its fields ("Näring per 100 gram",
// "Fabrikanter", "Egna livsmedel", "Commercial product"): read-only until
// editing is switched on through the table's protection; a changed row is
// written when the cursor leaves it. Changes reach the food list at the next
// start, the own foods at once with "Klar".
class FoodTableWindow : public QWidget
{
    Q_OBJECT
public:
    FoodTableWindow(Program& program, TableEditing::TableWindowKind kind, QWidget* parent = nullptr);

    TableEditing::TableWindowKind kind() const { return m_kind; }
    QTableView* grid() const { return m_grid; }
    FoodTableModel* model() const { return m_model; }
    bool editable() const { return m_editable; }

    // The buttons' actions, also for tests.
    void switchOnEditing();
    void showInCodeOrder();
    void showInNameOrder();
    void goToEnd();          // "End of table"
    void ownFoodsReady();    // "Klar"
    void searchByName();     // "Alfasökning"
    void copyToOwnFoods();   // "Kopiera livsmedel till Egna-tabellen"
    void deleteCurrentRow(); // CTRL+Delete

    // Reads the table afresh (after a copy into it or an import).
    void reload();

signals:
    // A food was copied into the own table: the own-foods window reloads.
    void ownTableChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QPushButton* button(const QString& objectName, const QString& caption);

    Program& m_program;
    TableEditing::TableWindowKind m_kind;
    FoodTableModel* m_model;
    QTableView* m_grid;
    QLabel* m_editNote;
    QPushButton* m_switchOn;
    QPushButton* m_ready = nullptr;
    bool m_editable = false;
    bool m_loaded = false;
};
