#pragma once

#include <QWidget>

class DiabetesTools;
class QTableWidget;
class QTableWidgetItem;

// "Blodsocker" and "Insulin": 20 rows of a time and a glucose value or an
// insulin dose for the current day. What is typed is kept per day with the
// registration; changing the day shows that day's rows.
class DayRowsWindow : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { Glucose, Insulin };

    DayRowsWindow(DiabetesTools& tools, Kind kind, QWidget* parent = nullptr);

    QTableWidget* grid() const { return m_grid; }
    // Shows the current day's rows as kept.
    void refresh();

private:
    void cellEdited(QTableWidgetItem* item);

    DiabetesTools& m_tools;
    Kind m_kind;
    QTableWidget* m_grid;
    bool m_filling = false;
};
