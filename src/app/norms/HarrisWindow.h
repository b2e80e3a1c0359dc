#pragma once

#include <QWidget>

class NormTools;
class Program;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;

// "Harris Benedict Equation for estimating energy requirements": the four
// inputs, the live estimate and BMI, and "OK", which makes it the norm.
class HarrisWindow : public QWidget
{
    Q_OBJECT
public:
    HarrisWindow(Program& program, NormTools& tools, QWidget* parent = nullptr);

    QTableWidget* grid() const { return m_grid; }
    QLineEdit* result() const { return m_result; }
    // Shows the model's inputs (after a registration was opened).
    void showInputs();
    void accept();

private:
    void readInputs();

    Program& m_program;
    NormTools& m_tools;
    QTableWidget* m_grid;
    QRadioButton* m_woman;
    QRadioButton* m_man;
    QRadioButton* m_kj;
    QRadioButton* m_kcal;
    QLineEdit* m_result;
    QLineEdit* m_bmi;
};
