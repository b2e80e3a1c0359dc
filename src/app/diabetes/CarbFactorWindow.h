#pragma once

#include <QWidget>

class DiabetesTools;
class QCheckBox;
class QLineEdit;
class QTableWidget;
class QTableWidgetItem;

// "Kolhydratfaktor": a carbohydrate factor for every hour of the day, typed
// by the user (optionally filled down to the hours below), and the 500 rule
// that estimates a factor from the daily insulin dose.
class CarbFactorWindow : public QWidget
{
    Q_OBJECT
public:
    CarbFactorWindow(DiabetesTools& tools, QWidget* parent = nullptr);

    QTableWidget* grid() const { return m_grid; }
    QCheckBox* autoFill() const { return m_autoFill; }
    QLineEdit* numerator() const { return m_numerator; }
    QLineEdit* dailyDose() const { return m_dailyDose; }
    QLineEdit* result() const { return m_result; }
    // Shows the factors as kept.
    void refresh();

private:
    void cellEdited(QTableWidgetItem* item);

    DiabetesTools& m_tools;
    QTableWidget* m_grid;
    QCheckBox* m_autoFill;
    QLineEdit* m_numerator;
    QLineEdit* m_dailyDose;
    QLineEdit* m_result;
    bool m_filling = false;
};
