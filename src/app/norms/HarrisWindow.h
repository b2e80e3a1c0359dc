#pragma once

#include "norms/NormToolWindow.h"

class QLineEdit;
class QRadioButton;
class QTableWidget;

// "Harris Benedict Equation for estimating energy requirements": the four
// inputs, the live estimate and BMI, and "OK", which makes it the norm.
class HarrisWindow : public NormToolWindow
{
    Q_OBJECT
public:
    HarrisWindow(Program& program, NormTools& tools, QWidget* parent = nullptr);

    QTableWidget* grid() const { return m_grid; }
    QLineEdit* result() const { return m_result; }
    void showInputs() override;
    void accept();

private:
    void readInputs();
    void recompute();

    QTableWidget* m_grid;
    QRadioButton* m_kj;
    QRadioButton* m_kcal;
    QLineEdit* m_result;
    QLineEdit* m_bmi;
};
