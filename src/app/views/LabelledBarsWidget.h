#pragma once

#include "views/AnalysisTable.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

// Horizontal bars with a label each, one colour per bar, the first bar on
// top: the charts of the analysis windows. Painted directly, so a refresh
// after every committed cell costs only the bars of the page shown.
class LabelledBarsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit LabelledBarsWidget(QWidget* parent = nullptr);

    void setTitle(const QString& title);
    void setBars(std::vector<LabelledBar> bars);
    // A fixed value axis (0 to maximum); 0 scales to the largest bar.
    void setAxisMaximum(float maximum);
    // The mark drawn at a bar's end; none when not set.
    void setMarkText(std::function<QString(float)> mark);
    void setPage(int first, int count);

    QString title() const { return m_title; }
    const std::vector<LabelledBar>& bars() const { return m_bars; }
    int firstBar() const { return m_first; }
    int barCount() const { return m_count; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
    std::vector<LabelledBar> m_bars;
    float m_axisMaximum = 0;
    std::function<QString(float)> m_mark;
    int m_first = 0;
    int m_count = 1000;
};
