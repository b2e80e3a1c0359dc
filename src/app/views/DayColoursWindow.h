#pragma once

#include <QWidget>

class Program;
class QButtonGroup;
class QListWidget;

// "Dagarnas färger": the legend of the chart of all days, and its "Visa"
// choice of the whole day or one meal of each day.
class DayColoursWindow : public QWidget
{
    Q_OBJECT
public:
    DayColoursWindow(Program& program, QWidget* parent = nullptr);

    void refresh();
    QListWidget* dayList() const { return m_list; }
    int shownItem() const;

signals:
    // The "Visa" choice changed: 0 the whole day, k meal k-1.
    void shownItemChanged(int item);

private:
    Program& m_program;
    QListWidget* m_list;
    QButtonGroup* m_show;
};
