#include "diabetes/DiabetesTools.h"

#include "base/Dialogs.h"
#include "program/Program.h"

DiabetesTools::DiabetesTools(Program& program, QObject* parent) : QObject(parent), m_program(program)
{
    m_curve.food.reserve(MealTotals::SlotCount);
    m_curve.insulin.reserve(MealTotals::SlotCount);
    m_curve.glucose.reserve(CurveRows);
    // The end of every recalculation: the day curve with the charts (not
    // while the program starts), the dose grid with the tool windows.
    connect(&m_program, &Program::chartsRefresh, this, [this] {
        if (!m_program.startUpInProgress())
            drawDayCurve();
    });
    connect(&m_program, &Program::toolWindowsRefresh, this, [this] {
        computeMealDoses();
        emit dayRowsChanged();
    });
}

QString DiabetesTools::keptText(const QString& typed)
{
    QString t = typed;
    t.replace(u'/', u':');
    return t;
}

QString DiabetesTools::mealName(int row) const
{
    return MealDoses::mealName(row, m_program.settings().longBreakfastName,
                               m_program.registration().wholeDay);
}

void DiabetesTools::computeMealDoses()
{
    m_doses = MealDoses::compute(m_program.totals(), m_program.registration().currentDay,
                                 m_program.registrationFile().carbRatio);
    emit dosesChanged();
}

QString DiabetesTools::ratio(int row) const
{
    if (row < 1 || row > MealDoses::Rows)
        return QString();
    return m_program.registrationFile().carbRatio[std::size_t(row)];
}

void DiabetesTools::setRatio(int row, const QString& text)
{
    if (row < 1 || row > MealDoses::Rows)
        return;
    QString& cell = m_program.registrationFile().carbRatio[std::size_t(row)];
    const QString kept = keptText(text);
    if (cell != kept) {
        cell = kept;
        m_program.registration().modified = true;
    }
    computeMealDoses();
}

QString DiabetesTools::factor(int row) const
{
    if (row < 1 || row > CarbFactors::Hours)
        return QString();
    return m_program.registrationFile().carbFactor[std::size_t(row)];
}

void DiabetesTools::setFactor(int row, const QString& text)
{
    if (row < 1 || row > CarbFactors::Hours)
        return;
    CarbFactors::Texts& texts = m_program.registrationFile().carbFactor;
    texts[std::size_t(row)] = keptText(text);
    if (m_autoFill)
        CarbFactors::fillDown(texts, row);
    m_program.registration().modified = true;
    emit factorsChanged();
    drawDayCurve();
}

CarbFactors::ByQuarter DiabetesTools::factorsByQuarter() const
{
    return CarbFactors::byQuarter(m_program.registrationFile().carbFactor);
}

void DiabetesTools::setNumerator(const QString& text)
{
    m_numerator = text;
    m_rule500 = CarbFactors::rule500(m_numerator, m_dailyDose, m_rule500);
    emit rule500Changed();
}

void DiabetesTools::setDailyDose(const QString& text)
{
    m_dailyDose = text;
    m_rule500 = CarbFactors::rule500(m_numerator, m_dailyDose, m_rule500);
    emit rule500Changed();
}

int DiabetesTools::nutrientNumber() const
{
    return m_program.dayCurveNutrient;
}

QStringList DiabetesTools::nutrientItems() const
{
    QStringList items;
    for (int i = 0; i < DayCurvePlot::ItemCount; ++i)
        items << m_program.nutrients().byNumber(DayCurvePlot::nutrientNumberOfItem(i)).label;
    return items;
}

QString DiabetesTools::nutrientName() const
{
    return m_program.nutrients().byNumber(m_program.dayCurveNutrient).label;
}

void DiabetesTools::explainNutrientButton()
{
    m_program.dialogs().message(QStringLiteral("Klicka på listan till vänster för att byta näringsämne."));
}

void DiabetesTools::drawDayCurve()
{
    const Registration& reg = m_program.registration();
    const int day = reg.currentDay;
    m_options.nutrientNumber = m_program.dayCurveNutrient;
    DayCurvePlot::compute(m_program.totals(), m_program.nutrients(), day, reg.dayNames[std::size_t(day)],
                          m_options, factorsByQuarter(),
                          m_program.registrationFile().glucose[std::size_t(day)], m_curve);
    emit curveChanged();
}

void DiabetesTools::chooseNutrientItem(int item)
{
    if (item < 0 || item >= DayCurvePlot::ItemCount)
        return;
    m_program.dayCurveNutrient = DayCurvePlot::nutrientNumberOfItem(item);
    drawDayCurve();
}

void DiabetesTools::scaleUp()
{
    m_options.scale *= DayCurvePlot::ScaleStep;
    drawDayCurve();
}

void DiabetesTools::scaleDown()
{
    m_options.scale /= DayCurvePlot::ScaleStep;
    drawDayCurve();
}

void DiabetesTools::setSuggestInsulin(bool on)
{
    m_options.suggestInsulin = on;
    emit factorsChanged();
    m_program.recalculateAll();
    drawDayCurve(); // also while the program is still starting
}

void DiabetesTools::setShowGlucose(bool on)
{
    m_options.showGlucose = on;
    drawDayCurve();
}

const RegistrationFileState::DayCurve& DiabetesTools::glucoseRows() const
{
    return m_program.registrationFile().glucose[std::size_t(m_program.registration().currentDay)];
}

const RegistrationFileState::DayCurve& DiabetesTools::insulinRows() const
{
    return m_program.registrationFile().insulin[std::size_t(m_program.registration().currentDay)];
}

void DiabetesTools::setCurveCell(std::array<RegistrationFileState::DayCurve, Registration::Days>& days,
                                 int row, int column, const QString& text)
{
    if (row < 0 || row >= CurveRows || column < 0 || column > 1)
        return;
    const int day = m_program.registration().currentDay;
    DayCurveRow& r = days[std::size_t(day)][std::size_t(row)];
    QString& cell = column == 0 ? r.time : r.value;
    const QString cut = keptText(text).left(CellLength);
    if (cell == cut)
        return;
    cell = cut;
    m_program.registration().modified = true;
}

void DiabetesTools::setGlucoseCell(int row, int column, const QString& text)
{
    setCurveCell(m_program.registrationFile().glucose, row, column, text);
    drawDayCurve();
}

void DiabetesTools::setInsulinCell(int row, int column, const QString& text)
{
    setCurveCell(m_program.registrationFile().insulin, row, column, text);
}
