#include "diabetes/DiabetesWindows.h"

#include "diabetes/CarbCountingWindow.h"
#include "diabetes/CarbFactorWindow.h"
#include "diabetes/DayCurveWindow.h"
#include "diabetes/DayRowsWindow.h"
#include "diabetes/DiabetesTools.h"
#include "printing/PrintCommands.h"
#include "printing/PrintSelectionWindow.h"
#include "program/MainWindow.h"
#include "program/Program.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace
{
void showOrHide(QWidget* w, bool shown)
{
    if (!shown) {
        w->hide();
        return;
    }
    w->show();
    w->raise();
}
} // namespace

DiabetesWindows::DiabetesWindows(MainWindow& form) : QObject(&form)
{
    setObjectName(u"DiabetesWindows"_s);
    Program& program = form.program();
    m_tools = new DiabetesTools(program, this);
    // Created hidden, in the order of the program's windows.
    m_dayCurve = new DayCurveWindow(*m_tools, program.dialogs(), &form);
    m_insulin = new DayRowsWindow(*m_tools, DayRowsWindow::Kind::Insulin, &form);
    m_glucose = new DayRowsWindow(*m_tools, DayRowsWindow::Kind::Glucose, &form);
    m_carbCounting = new CarbCountingWindow(*m_tools, &form);
    m_carbFactors = new CarbFactorWindow(*m_tools, &form);
    for (QWidget* w : {static_cast<QWidget*>(m_dayCurve), static_cast<QWidget*>(m_insulin),
                       static_cast<QWidget*>(m_glucose), static_cast<QWidget*>(m_carbCounting),
                       static_cast<QWidget*>(m_carbFactors)})
        w->hide();

    connect(m_dayCurve, &DayCurveWindow::glucoseWindowWanted, this,
            [this](bool shown) { showOrHide(m_glucose, shown); });
    connect(m_dayCurve, &DayCurveWindow::factorWindowWanted, this,
            [this](bool shown) { showOrHide(m_carbFactors, shown); });
    connect(m_dayCurve, &DayCurveWindow::insulinWindowWanted, this, [this] { showOrHide(m_insulin, true); });
    // The report prints the day curve as this window shows it.
    if (auto* print = form.findChild<PrintCommands*>(u"PrintCommands"_s))
        print->printWindow()->dayCurveView = [tools = m_tools] { return tools->curveOptions(); };
    if (QPushButton* b = form.toolButton(u"Button8"_s))
        connect(b, &QPushButton::clicked, this, &DiabetesWindows::showDayCurve);
    if (QPushButton* b = form.toolButton(u"ButtonInsulin"_s))
        connect(b, &QPushButton::clicked, this, &DiabetesWindows::showCarbCounting);
}

DiabetesWindows::~DiabetesWindows() = default;

void DiabetesWindows::showDayCurve()
{
    m_tools->drawDayCurve();
    showOrHide(m_dayCurve, true);
}

void DiabetesWindows::showCarbCounting()
{
    m_tools->computeMealDoses();
    showOrHide(m_carbCounting, true);
}
