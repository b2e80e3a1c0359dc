#pragma once

#include "norms/NormToolWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSqlTableModel;
class QTableView;

// "Normer per kg kroppsvikt": the per-kg norms of `normkroppsvikt`, the
// weight, age and sex, the resulting daily norm, and "Aktivera norm". A norm
// is chosen by a double-click on its row or by Enter on it.
class PerKgNormWindow : public NormToolWindow
{
    Q_OBJECT
public:
    PerKgNormWindow(Program& program, NormTools& tools, QWidget* parent = nullptr);

    QTableView* table() const { return m_table; }
    QSqlTableModel* model() const { return m_model; }
    QPushButton* activateButton() const { return m_activate; }
    void open() override;
    void showInputs() override;
    // A double-click on a row of the table, or Enter on it.
    void chooseRow(int row);
    void activate();
    void unlock();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void readInputs();
    void recompute();
    // Energies of the per-kg table follow protein, fat and carbohydrate; the
    // table is read again, on the same row.
    void refreshEnergies();

    QSqlTableModel* m_model;
    QTableView* m_table;
    QLineEdit* m_weight;
    QLineEdit* m_age;
    QPushButton* m_activate;
    QPushButton* m_unlock;
    QLabel* m_problem;
    QLabel* m_nnrNote;
    QLabel* m_help;
    bool m_editable = false;
};
