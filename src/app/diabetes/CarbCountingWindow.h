#pragma once

#include <QWidget>

class DiabetesTools;
class QBarSet;
class QBarCategoryAxis;
class QChartView;
class QLabel;
class QTableWidget;
class QTableWidgetItem;

// "Beräkning av Insulindos enligt kolhydratmetoden.": the carbohydrate of
// each meal of the current day, the ratio the user types per meal, and the
// dose per meal and for the whole day, also as horizontal bars.
class CarbCountingWindow : public QWidget
{
    Q_OBJECT
public:
    CarbCountingWindow(DiabetesTools& tools, QWidget* parent = nullptr);

    QTableWidget* grid() const { return m_grid; }
    QChartView* chart() const { return m_chart; }
    // Shows the doses of the last calculation.
    void refresh();

private:
    void cellEdited(QTableWidgetItem* item);

    DiabetesTools& m_tools;
    QTableWidget* m_grid;
    QChartView* m_chart;
    QBarSet* m_bars;
    QBarCategoryAxis* m_labels;
    bool m_filling = false;
};
