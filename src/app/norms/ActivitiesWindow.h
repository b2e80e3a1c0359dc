#pragma once

#include "norms/NormToolWindow.h"

class ActivityTableWindow;
class QChart;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QTableWidget;

// "Dina aktiviteter": sex, age and weight, the activity picker by group, the
// activities with their minutes in kcal or kJ, and the chart of the day's
// intake against the expenditure. Every change takes the expenditure over as
// the norm.
class ActivitiesWindow : public NormToolWindow
{
    Q_OBJECT
public:
    ActivitiesWindow(Program& program, NormTools& tools, QWidget* parent = nullptr);

    QTableWidget* kcalGrid() const { return m_kcalGrid; }
    QTableWidget* kjGrid() const { return m_kjGrid; }
    QListWidget* picker() const { return m_picker; }
    QComboBox* groups() const { return m_groups; }
    QChart* chart() const { return m_chart; }
    ActivityTableWindow* tableWindow() const { return m_tableWindow; }

    // Refills the picker's groups (after start and after the table changed).
    void fillGroups();
    // Shows the model: inputs, rows, totals, chart.
    void showInputs() override;
    // Adds the picker's current line.
    void addChosen();

private:
    void readInputs();
    void recompute();
    void fillPicker();
    QTableWidget* visibleGrid() const;
    void cellEdited(QTableWidget* grid, int row, int column);

    QLineEdit* m_age;
    QLineEdit* m_weight;
    QRadioButton* m_kcal;
    QRadioButton* m_kj;
    QLineEdit* m_bmr;
    QLineEdit* m_total;
    QLineEdit* m_minutesLeft;
    QLabel* m_bmrLabel;
    QLabel* m_totalLabel;
    QLabel* m_problem;
    QComboBox* m_groups;
    QListWidget* m_picker;
    QTableWidget* m_kcalGrid;
    QTableWidget* m_kjGrid;
    QChart* m_chart;
    ActivityTableWindow* m_tableWindow;
    bool m_filling = false;
};
