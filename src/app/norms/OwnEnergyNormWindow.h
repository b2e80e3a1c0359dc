#pragma once

#include "norms/NormToolWindow.h"

class QLineEdit;
class QTableWidget;

// "Ange önskat energiintag per dag.": energy, age and energy split typed by
// the user, the proposed whole norm for editing, "OK" and "Spara denna norm".
class OwnEnergyNormWindow : public NormToolWindow
{
    Q_OBJECT
public:
    OwnEnergyNormWindow(Program& program, NormTools& tools, QWidget* parent = nullptr);

    // The window opens with the proposal computed from the cells.
    void open() override;
    void showInputs() override;

signals:
    // A row was added to the norm table.
    void normRowAdded();

private:
    void readInputs();
    void recompute();

    QTableWidget* m_inputs;
    QLineEdit* m_sum;
};
