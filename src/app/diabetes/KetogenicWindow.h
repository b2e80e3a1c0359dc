#pragma once

#include "norms/NormToolWindow.h"

class QTableWidget;

// "Kalkylering Ketogen kost": the child's values, the daily and per-meal
// energy, fat, protein and carbohydrate, the proposed norm and "Verkställ".
class KetogenicWindow : public NormToolWindow
{
    Q_OBJECT
public:
    KetogenicWindow(Program& program, NormTools& tools, QWidget* parent = nullptr);

    QTableWidget* inputs() const { return m_inputs; }
    QTableWidget* results() const { return m_results; }
    void showInputs() override;
    void apply();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void readInputs();
    void recompute();

    QTableWidget* m_inputs;
    QTableWidget* m_results;
};
