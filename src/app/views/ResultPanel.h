#pragma once

#include "views/ResultDisplay.h"

#include <QWidget>

class BarChartWidget;
class EnergyPieView;
class Program;
class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;
class DayColoursWindow;

// The chart side of the main window: the view and chart buttons, the bars or
// the energy pies, and the zoom, label and paging controls. Everything shown
// is rebuilt from the totals after each recalculation.
class ResultPanel : public QWidget
{
    Q_OBJECT
public:
    ResultPanel(Program& program, QWidget* parent = nullptr);

    const ResultDisplay::State& state() const { return m_state; }
    BarChartWidget* bars() const { return m_bars; }
    EnergyPieView* actualPie() const { return m_actualPie; }
    EnergyPieView* idealPie() const { return m_idealPie; }
    DayColoursWindow* dayColours() const { return m_dayColours; }

    // Redraws the bars and pies from the totals (the end of a recalculation).
    void refresh();

signals:
    // The meal buttons take the segment colours in the day view.
    void mealButtonColoursChanged(bool coloured);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setViewMode(int mode);
    void setChartMode(ResultDisplay::ChartMode mode);
    void updatePaging();
    void showPage();
    int pageCount() const;

    Program& m_program;
    ResultDisplay::State m_state;
    QWidget* m_barsPage;
    BarChartWidget* m_bars;
    QLabel* m_memoStapel;
    QWidget* m_piesPage;
    EnergyPieView* m_actualPie;
    EnergyPieView* m_idealPie;
    QCheckBox* m_alcohol;
    QPushButton* m_zoomOut;
    QPushButton* m_zoomIn;
    QPushButton* m_percent;
    QWidget* m_pager;
    QToolButton* m_pageUp;
    QToolButton* m_pageDown;
    QToolButton* m_missingButton;
    DayColoursWindow* m_dayColours;
};
