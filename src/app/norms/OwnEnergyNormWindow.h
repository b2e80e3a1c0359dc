#pragma once

#include <QWidget>

class NormGridView;
class NormTools;
class Program;
class QLineEdit;
class QRadioButton;
class QTableWidget;

// "Ange önskat energiintag per dag.": energy, age and energy split typed by
// the user, the proposed whole norm for editing, "OK" and "Spara denna norm".
class OwnEnergyNormWindow : public QWidget
{
    Q_OBJECT
public:
    OwnEnergyNormWindow(Program& program, NormTools& tools, QWidget* parent = nullptr);

    // What the menu does: the nutrient names, then the window.
    void open();
    void showInputs();

signals:
    // A row was added to the norm table.
    void normRowAdded();

private:
    void readInputs();
    void recompute();

    Program& m_program;
    NormTools& m_tools;
    QTableWidget* m_inputs;
    QRadioButton* m_woman;
    QRadioButton* m_man;
    QLineEdit* m_sum;
    NormGridView* m_norm;
};
