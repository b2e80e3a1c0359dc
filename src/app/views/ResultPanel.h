#pragma once

#include <QWidget>

class QCheckBox;
class QPushButton;
class QSpinBox;
class QToolButton;

// The chart side of the main window: view and chart buttons, the chart area
// and its zoom, label and paging controls.
class ResultPanel : public QWidget
{
    Q_OBJECT
public:
    explicit ResultPanel(QWidget* parent = nullptr);

    QWidget* chartArea() const { return m_chartArea; }

private:
    QWidget* m_chartArea;
};
