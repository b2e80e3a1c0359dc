#include "program/KeyboardCommands.h"

#include "catalogue/FoodSearchPanel.h"
#include "program/MainWindow.h"
#include "program/Program.h"
#include "program/WidgetNames.h"
#include "registration/MealGridController.h"
#include "registration/MealPanel.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace
{

QString keyText(const QKeySequence& key)
{
    return key.toString(QKeySequence::NativeText);
}

// Adds the key to a button's tooltip, after what the tooltip already says.
void showKeyInTooltip(QWidget* button, const QString& keys)
{
    const QString tip = button->toolTip();
    button->setToolTip(tip.isEmpty() ? keys : tip + u" ("_s + keys + u')');
}

struct ViewButton {
    const char16_t* caption;
    const char16_t* objectName;
    Qt::Key key;
};
constexpr ViewButton ViewButtons[] = {
    {u"Måltid", u"SpeedButton9", Qt::Key_F6},
    {u"Dag", u"SpeedButton10", Qt::Key_F7},
    {u"Dagar", u"SpeedButton11", Qt::Key_F8},
};

} // namespace

KeyboardCommands::KeyboardCommands(MainWindow& window) : QObject(&window), m_window(window)
{
    setObjectName(u"KeyboardCommands"_s);
    addFileKeys();
    addViewMenu();
}

QString KeyboardCommands::mealMenuCaption(int meal)
{
    static const QStringList captions = {u"Frukost"_s,     u"Lunch"_s,       u"Middag"_s,
                                         u"Mellanmål 1"_s, u"Mellanmål 2"_s, u"Mellanmål 3"_s,
                                         u"Mellanmål 4"_s, u"Mellanmål 5"_s, u"Mellanmål 6"_s};
    return captions.value(meal);
}

QAction* KeyboardCommands::mealAction(int meal) const
{
    return meal >= 0 && meal < MealPanel::MealCount ? m_mealActions[meal] : nullptr;
}

void KeyboardCommands::addFileKeys()
{
    // Ctrl+S is "Sök på namn", so saving takes Ctrl+Shift+S (F2 stays the
    // meal grid's key for editing a cell).
    const struct {
        const char16_t* caption;
        QList<QKeySequence> keys;
    } fileKeys[] = {
        {u"Ny beräkning", {QKeySequence(Qt::CTRL | Qt::Key_N)}},
        {u"Hämta beräkning", {QKeySequence(Qt::CTRL | Qt::Key_O)}},
        {u"Spara Beräkning", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}},
        {u"Utskrift", {QKeySequence(Qt::CTRL | Qt::Key_P)}},
    };
    for (const auto& [caption, keys] : fileKeys) {
        if (QAction* a = m_window.menuAction(QString::fromUtf16(caption)))
            a->setShortcuts(keys);
    }

    auto* arkiv = m_window.findChild<QMenu*>(u"Arkiv1"_s);
    if (!arkiv)
        return;
    arkiv->addSeparator();
    m_quit = arkiv->addAction(u"Avsluta"_s);
    m_quit->setObjectName(menuObjectName(u"Avsluta"_s));
    m_quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Closing the window asks to save a changed registration first.
    connect(m_quit, &QAction::triggered, &m_window, &QWidget::close);
}

void KeyboardCommands::addViewMenu()
{
    m_viewMenu = new QMenu(u"Visa"_s, &m_window);
    m_viewMenu->setObjectName(u"Visa1"_s);
    // After "Redigera", with the other menus of the registration.
    QAction* before = nullptr;
    if (auto* edit = m_window.findChild<QMenu*>(u"Redigera1"_s)) {
        const QList<QAction*> bar = m_window.menuBar()->actions();
        const qsizetype at = bar.indexOf(edit->menuAction());
        before = at >= 0 && at + 1 < bar.size() ? bar[at + 1] : nullptr;
    }
    m_window.menuBar()->insertMenu(before, m_viewMenu);

    MealPanel* panel = m_window.mealPanel();
    for (int m = 0; m < MealPanel::MealCount; ++m) {
        QAction* a = m_viewMenu->addAction(mealMenuCaption(m));
        a->setObjectName(menuObjectName(u"Maltid"_s, m + 1));
        a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + m)));
        connect(a, &QAction::triggered, this, [this, m] { chooseMeal(m); });
        showKeyInTooltip(panel->mealButton(m), keyText(a->shortcut()));
        m_mealActions[m] = a;
    }

    // The first meal's name follows the country and the whole-day mode.
    connect(m_viewMenu, &QMenu::aboutToShow, this, [this] {
        const Program& program = m_window.program();
        const bool whole = program.registration().wholeDay;
        m_mealActions[0]->setText(whole ? u"Hela dagen"_s : program.settings().longBreakfastName);
        for (int m = 1; m < MealPanel::MealCount; ++m)
            m_mealActions[m]->setEnabled(!whole);
    });

    m_viewMenu->addSeparator();
    m_previousDay = m_viewMenu->addAction(u"Föregående dag"_s);
    m_previousDay->setObjectName(menuObjectName(u"Foregaende dag"_s));
    m_previousDay->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), QKeySequence(Qt::ALT | Qt::Key_Left)});
    connect(m_previousDay, &QAction::triggered, this, [this] { stepDay(-1); });
    m_nextDay = m_viewMenu->addAction(u"Nästa dag"_s);
    m_nextDay->setObjectName(menuObjectName(u"Nasta dag"_s));
    m_nextDay->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), QKeySequence(Qt::ALT | Qt::Key_Right)});
    connect(m_nextDay, &QAction::triggered, this, [this] { stepDay(1); });
    panel->daySelector()->setToolTip(u"Föregående dag: %1 eller %2. Nästa dag: %3 eller %4."_s.arg(
        keyText(m_previousDay->shortcuts().value(0)), keyText(m_previousDay->shortcuts().value(1)),
        keyText(m_nextDay->shortcuts().value(0)), keyText(m_nextDay->shortcuts().value(1))));

    m_viewMenu->addSeparator();
    for (const ViewButton& v : ViewButtons) {
        auto* button = m_window.findChild<QToolButton*>(QString::fromUtf16(v.objectName));
        if (!button)
            continue;
        QAction* a = m_viewMenu->addAction(QString::fromUtf16(v.caption));
        a->setObjectName(menuObjectName(u"Vy "_s + QString::fromUtf16(v.caption)));
        a->setShortcut(QKeySequence(v.key));
        connect(a, &QAction::triggered, button, &QToolButton::click);
        showKeyInTooltip(button, keyText(a->shortcut()));
    }
}

void KeyboardCommands::chooseMeal(int meal)
{
    Program& program = m_window.program();
    // While the day is one meal ("Hela dagen") only the first button exists.
    if (meal > 0 && program.registration().wholeDay)
        return;
    m_window.mealGridController()->finishEditing();
    const int before = program.registration().currentMeal;
    m_window.mealPanel()->mealButton(meal)->click();
    // A new meal starts with a search; choosing the meal shown again lists
    // its recent foods, where the focus has gone already.
    if (program.registration().currentMeal != before)
        m_window.searchPanel()->focusSearchBox();
}

void KeyboardCommands::stepDay(int step)
{
    const Registration& reg = m_window.program().registration();
    const int day = std::clamp(reg.currentDay + step, 0, Registration::Days - 1);
    if (day == reg.currentDay)
        return;
    m_window.mealGridController()->finishEditing();
    m_window.mealPanel()->daySelector()->setCurrentIndex(day);
}
