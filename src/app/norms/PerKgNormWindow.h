#pragma once

#include <QWidget>

class NormGridView;
class NormTools;
class Program;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSqlTableModel;
class QTableView;

// "Normer per kg kroppsvikt": the per-kg norms of `normkroppsvikt`, the
// weight, age and sex, the resulting daily norm, and "Aktivera norm".
class PerKgNormWindow : public QWidget
{
    Q_OBJECT
public:
    PerKgNormWindow(Program& program, NormTools& tools, QWidget* parent = nullptr);

    QTableView* table() const { return m_table; }
    QSqlTableModel* model() const { return m_model; }
    QPushButton* activateButton() const { return m_activate; }

    void open();
    void showInputs();
    // A double-click on a row of the table.
    void chooseRow(int row);
    void activate();
    void unlock();

private:
    void readInputs();
    void recompute();

    Program& m_program;
    NormTools& m_tools;
    QSqlTableModel* m_model;
    QTableView* m_table;
    QLineEdit* m_weight;
    QLineEdit* m_age;
    QRadioButton* m_woman;
    QRadioButton* m_man;
    NormGridView* m_norm;
    QPushButton* m_activate;
    QPushButton* m_unlock;
    QLabel* m_problem;
    QLabel* m_nnrNote;
    QLabel* m_help;
};
