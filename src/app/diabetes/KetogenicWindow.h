#pragma once

#include <QWidget>

class NormGridView;
class NormTools;
class Program;
class QRadioButton;
class QTableWidget;

// "Kalkylering Ketogen kost": the child's values, the daily and per-meal
// energy, fat, protein and carbohydrate, the proposed norm and "Verkställ".
class KetogenicWindow : public QWidget
{
    Q_OBJECT
public:
    KetogenicWindow(Program& program, NormTools& tools, QWidget* parent = nullptr);

    QTableWidget* inputs() const { return m_inputs; }
    QTableWidget* results() const { return m_results; }

    void open();
    void showState();
    void apply();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void readInputs();

    Program& m_program;
    NormTools& m_tools;
    QTableWidget* m_inputs;
    QTableWidget* m_results;
    QRadioButton* m_woman;
    QRadioButton* m_man;
    NormGridView* m_norm;
};
