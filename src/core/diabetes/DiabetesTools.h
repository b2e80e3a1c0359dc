#pragma once

#include "diabetes/CarbFactors.h"
#include "diabetes/DayCurvePlot.h"
#include "diabetes/MealDoses.h"

#include <QObject>
#include <QString>

class Program;

// The inputs and results of the diabetes windows: the meal dose grid, the
// hourly carbohydrate factors with the 500 rule, the day curve, and the
// glucose and insulin rows of each day. The typed texts that belong to the
// registration (ratios, factors, glucose and insulin rows) are kept in the
// registration's file state, so they are saved, opened and emptied with it;
// the view settings (nutrient, scale, check boxes) last for the run.
class DiabetesTools : public QObject
{
    Q_OBJECT
public:
    static constexpr int CurveRows = RegistrationFileState::CurveRows;
    static constexpr int CellLength = RegistrationFileState::CellLength;

    explicit DiabetesTools(Program& program, QObject* parent = nullptr);

    // A typed cell as it is kept. A "/" would split the cell's line in the
    // registration file and shift every later field, so it is kept as ":"
    // (7/30 is then the time 7:30).
    static QString keptText(const QString& typed);

    // --- Carbohydrate counting ("Insulin") ---
    // ComputeMealDoses: the doses of the current day from the last totals.
    void computeMealDoses();
    const MealDoses::Table& doses() const { return m_doses; }
    // The grid's first column, rows 1-10.
    QString mealName(int row) const;
    // The ratio typed in grid row `row` (1-9 the meals, 10 the whole day).
    QString ratio(int row) const;
    void setRatio(int row, const QString& text);

    // --- Hourly carbohydrate factors ("Kolhydratfaktor") ---
    QString factor(int row) const; // row h + 1 is hour h
    // StoreCarbFactors after the cell of `row` was typed: fill-down when the
    // auto-fill box is ticked, the registration changed, the curve redrawn.
    void setFactor(int row, const QString& text);
    bool autoFill() const { return m_autoFill; }
    void setAutoFill(bool on) { m_autoFill = on; }
    // CarbFactorByQuarter from the factors as typed.
    CarbFactors::ByQuarter factorsByQuarter() const;
    // Compute500Rule on each change of either field.
    QString numerator() const { return m_numerator; }
    QString dailyDose() const { return m_dailyDose; }
    QString rule500Result() const { return m_rule500; }
    void setNumerator(const QString& text);
    void setDailyDose(const QString& text);

    // --- Day curve ("Näringen under dygnet") ---
    // DrawDayCurve from the last totals of the current day.
    void drawDayCurve();
    const DayCurvePlot::Data& curve() const { return m_curve; }
    const DayCurvePlot::Options& curveOptions() const { return m_options; }
    int nutrientNumber() const;
    // The texts of the nutrient list (every nutrient but ash) and the name
    // of the chosen nutrient.
    QStringList nutrientItems() const;
    QString nutrientName() const;
    // The "Nv" button only tells where the nutrient is chosen.
    void explainNutrientButton();
    // A click in the nutrient list.
    void chooseNutrientItem(int item);
    // "Skala +" and "Skala -": the insulin bars' height.
    void scaleUp();
    void scaleDown();
    // "Förslag insulindos": recalculates, which redraws.
    void setSuggestInsulin(bool on);
    // "Visa blodsocker".
    void setShowGlucose(bool on);

    // --- Glucose ("Blodsocker") and insulin rows of the current day ---
    // Rows 0-19; column 0 the time, 1 the value or dose. Texts are cut to 8
    // characters.
    const RegistrationFileState::DayCurve& glucoseRows() const;
    const RegistrationFileState::DayCurve& insulinRows() const;
    void setGlucoseCell(int row, int column, const QString& text);
    void setInsulinCell(int row, int column, const QString& text);

signals:
    void dosesChanged();
    void factorsChanged();
    void rule500Changed();
    void curveChanged();
    // The rows of the current day may differ from what the grids show (a new
    // day, an opened or a new registration).
    void dayRowsChanged();

private:
    void setCurveCell(std::array<RegistrationFileState::DayCurve, Registration::Days>& days, int row,
                      int column, const QString& text);

    Program& m_program;
    MealDoses::Table m_doses;
    bool m_autoFill = true;
    QString m_numerator = QStringLiteral("500");
    QString m_dailyDose = QStringLiteral("60");
    QString m_rule500 = CarbFactors::notComputed();
    DayCurvePlot::Options m_options;
    DayCurvePlot::Data m_curve;
};
