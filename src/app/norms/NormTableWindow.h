#pragma once

#include <QWidget>

class Program;
class QLabel;
class QPushButton;
class QSqlTableModel;
class QTableView;

// "Standardnormer, SNR": the norm table in a grid. A double-click chooses a
// row as the norm; behind the password the rows can be edited, each written
// when the cursor leaves it.
class NormTableWindow : public QWidget
{
    Q_OBJECT
public:
    NormTableWindow(Program& program, QWidget* parent = nullptr);

    QTableView* grid() const { return m_grid; }
    QSqlTableModel* model() const { return m_model; }
    bool editable() const;

    // The double-click on a grid row.
    void chooseRow(int row);
    // "Klicka här för att ändra i normtabellen."
    void unlock();

private:
    Program& m_program;
    QSqlTableModel* m_model;
    QTableView* m_grid;
    QLabel* m_editNote;
    QPushButton* m_editButton;
};
