#include "program/LanguageApplier.h"

#include "lang/LanguageState.h"
#include "lang/LanguageSwitch.h"
#include "program/Dialogs.h"
#include "program/MainWindow.h"
#include "program/Program.h"
#include "program/QtTranslations.h"
#include "registration/MealPanel.h"
#include "settings/SettingsWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace LanguageApplier
{

namespace
{
// The element of that name that belongs to `root`'s own window: a widget of
// another window (the top list's "Label2" is not the main window's) does not count.
QObject* findElement(QWidget* root, const QString& objectName)
{
    if (root->objectName() == objectName)
        return root;
    const QList<QObject*> found = root->findChildren<QObject*>(objectName);
    for (QObject* o : found) {
        if (qobject_cast<QAction*>(o))
            return o;
        if (auto* w = qobject_cast<QWidget*>(o); w && (w->window() == root || qobject_cast<QMenu*>(w)))
            return o;
    }
    return nullptr;
}

// A window by its object name: the main window, a window it owns, or any other top-level window.
QWidget* findWindow(MainWindow& main, const QString& name)
{
    if (main.objectName() == name)
        return &main;
    for (QWidget* w : main.findChildren<QWidget*>(name)) {
        if (w->isWindow())
            return w;
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name)
            return w;
    }
    return nullptr;
}
} // namespace

bool setElement(QWidget* root, const QString& objectName, const QString& property, const QString& value)
{
    QObject* o = findElement(root, objectName);
    if (!o)
        return false;
    if (property == u"visible"_s) {
        const bool shown = value == u"1"_s;
        if (auto* menu = qobject_cast<QMenu*>(o))
            menu->menuAction()->setVisible(shown);
        else if (auto* a = qobject_cast<QAction*>(o))
            a->setVisible(shown);
        else if (auto* w = qobject_cast<QWidget*>(o))
            w->setVisible(shown);
        return true;
    }
    if (property == u"tooltip"_s) {
        if (auto* a = qobject_cast<QAction*>(o))
            a->setToolTip(value);
        else if (auto* w = qobject_cast<QWidget*>(o))
            w->setToolTip(value);
        return true;
    }
    if (auto* menu = qobject_cast<QMenu*>(o))
        menu->setTitle(value);
    else if (auto* a = qobject_cast<QAction*>(o))
        a->setText(value);
    else if (auto* b = qobject_cast<QAbstractButton*>(o))
        b->setText(value);
    else if (auto* l = qobject_cast<QLabel*>(o))
        l->setText(value);
    else if (auto* g = qobject_cast<QGroupBox*>(o))
        g->setTitle(value);
    else if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow())
        w->setWindowTitle(value);
    else
        return false;
    return true;
}

void applyLanguage(MainWindow& window, const QString& name)
{
    Program& program = window.program();
    const LanguageSwitch::Plan plan = LanguageSwitch::prepare(program.folder(), name, program.language());
    for (const LanguageFile::ElementText& t : plan.mainWindowTexts)
        setElement(&window, t.objectName, u"text"_s, t.text);
    for (const TextPack::Entry& e : plan.windowEntries) {
        if (QWidget* w = findWindow(window, e.window))
            setElement(w, e.element, e.property, e.text);
    }
    if (!plan.error.isEmpty()) {
        program.dialogs().message(plan.error);
        return;
    }
    // The settings window's meal distribution names its rows after the meal buttons.
    SettingsWindow* settings = window.settingsWindow();
    MealPanel* meals = window.mealPanel();
    if (settings && settings->mealGrid() && meals) {
        QTableWidget* grid = settings->mealGrid();
        for (int m = 0; m < MealPanel::MealCount && m < grid->rowCount(); ++m) {
            if (QTableWidgetItem* item = grid->item(m, 0))
                item->setText(meals->mealButton(m)->text());
        }
    }
}

void connectLanguageMenu(MainWindow& window)
{
    const std::array<std::pair<QString, QString>, 4> items = {
        std::pair{u"Svenska"_s, u"svenska"_s}, std::pair{u"English"_s, u"engelska"_s},
        std::pair{u"Dansk"_s, u"danska"_s}, std::pair{u"Norsk"_s, u"norska"_s}};
    for (const auto& [caption, name] : items) {
        QAction* a = window.menuAction(caption);
        if (!a)
            continue;
        QObject::connect(a, &QAction::triggered, &window, [&window, name] {
            LanguageState& language = window.program().language();
            language.set(name);
            applyLanguage(window, name);
            QtTranslations::install(LanguageState::qtCode(language.number));
        });
    }
}

void applyStartLanguage(MainWindow& window)
{
    LanguageState& language = window.program().language();
    const QString name =
        LanguageState::nameOf(LanguageState::numberOfCountry(window.program().settings().countryCode));
    language.set(name);
    applyLanguage(window, name);
}

} // namespace LanguageApplier
