#pragma once

#include <QObject>

class CarbCountingWindow;
class CarbFactorWindow;
class DayCurveWindow;
class DayRowsWindow;
class DiabetesTools;
class MainWindow;

// The diabetes windows of the main window: carbohydrate counting ("Insulin"),
// the hourly carbohydrate factors, the day curve ("Tidsdiagram") and the
// glucose and insulin tables, over one shared model.
class DiabetesWindows : public QObject
{
    Q_OBJECT
public:
    explicit DiabetesWindows(MainWindow& form);
    ~DiabetesWindows() override;

    DiabetesTools& tools() const { return *m_tools; }
    CarbCountingWindow* carbCounting() const { return m_carbCounting; }
    CarbFactorWindow* carbFactors() const { return m_carbFactors; }
    DayCurveWindow* dayCurve() const { return m_dayCurve; }
    DayRowsWindow* glucose() const { return m_glucose; }
    DayRowsWindow* insulin() const { return m_insulin; }

    // "Tidsdiagram": the curve redrawn and shown.
    void showDayCurve();
    // "Insulin": the dose grid of the current day shown.
    void showCarbCounting();

private:
    DiabetesTools* m_tools;
    DayCurveWindow* m_dayCurve;
    DayRowsWindow* m_insulin;
    DayRowsWindow* m_glucose;
    CarbCountingWindow* m_carbCounting;
    CarbFactorWindow* m_carbFactors;
};
