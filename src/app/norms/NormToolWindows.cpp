#include "norms/NormToolWindows.h"

#include "diabetes/KetogenicWindow.h"
#include "norms/ActivitiesWindow.h"
#include "norms/HarrisWindow.h"
#include "norms/NormTableWindow.h"
#include "norms/NormTools.h"
#include "norms/OwnEnergyNormWindow.h"
#include "norms/PerKgNormWindow.h"
#include "norms/PersonalNormWindow.h"
#include "program/MainWindow.h"
#include "program/Program.h"

#include <QAction>
#include <QMenu>
#include <QSqlTableModel>

using namespace Qt::StringLiterals;

NormToolWindows::NormToolWindows(Program& program, MainWindow& main) : QObject(&main), m_program(program)
{
    NormTools& tools = program.normTools();
    m_personal = new PersonalNormWindow(program, tools, &main);
    m_own = new OwnEnergyNormWindow(program, tools, &main);
    m_harris = new HarrisWindow(program, tools, &main);
    m_activities = new ActivitiesWindow(program, tools, &main);
    m_perKg = new PerKgNormWindow(program, tools, &main);
    m_ketogenic = new KetogenicWindow(program, tools, &main);
    m_all = {m_personal, m_own, m_harris, m_activities, m_perKg, m_ketogenic};
    for (NormToolWindow* w : m_all)
        w->hide();

    const auto on = [&main](const QString& caption, auto slot) {
        if (QAction* a = main.menuAction(caption))
            QObject::connect(a, &QAction::triggered, &main, slot);
    };
    on(u"Personlig norm, BMI"_s, [this] { m_personal->open(); });
    on(u"Ange själv önskad energiförbrukning"_s, [this] { m_own->open(); });
    on(u"Harris Benedict energy estimation"_s, [this] { m_harris->open(); });
    on(u"Aktiviteter"_s, [this] { m_activities->open(); });
    on(u"Per kg kroppsvikt"_s, [this] { m_perKg->open(); });
    // Visible windows show what the model holds after every recalculation,
    // so a registration opened while a tool is shown brings its inputs there.
    connect(&program, &Program::toolWindowsRefresh, this, &NormToolWindows::showInputs);
    // A norm stored by the own energy norm shows in the norm table at once.
    connect(m_own, &OwnEnergyNormWindow::normRowAdded, this, [&main] {
        if (main.normWindow())
            main.normWindow()->model()->select();
    });

    // The ketogenic calculator's two menu items exist but stay hidden; the
    // calculator is reached when a ketogenic registration is opened.
    const struct {
        const char16_t* menu;
        const char16_t* name;
    } hidden[] = {{u"Normer1", u"Ketogenkost1"}, {u"Arkiv1", u"ketogen"}};
    for (const auto& h : hidden) {
        if (QMenu* menu = main.findChild<QMenu*>(QString::fromUtf16(h.menu))) {
            QAction* a = menu->addAction(u"Ketogen kost"_s);
            a->setObjectName(QString::fromUtf16(h.name));
            a->setVisible(false);
            connect(a, &QAction::triggered, this, [this] { m_ketogenic->open(); });
        }
    }
}

NormToolWindows::~NormToolWindows() = default;

NormTools& NormToolWindows::tools()
{
    return m_program.normTools();
}

void NormToolWindows::showInputs()
{
    for (NormToolWindow* w : m_all) {
        if (w->isVisible())
            w->showInputs();
    }
}
