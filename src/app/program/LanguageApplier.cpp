#include "program/LanguageApplier.h"

#include "catalogue/FoodSearch.h"
#include "lang/LanguageState.h"
#include "lang/LanguageSwitch.h"
#include "lang/LanguageText.h"
#include "base/Dialogs.h"
#include "program/MainWindow.h"
#include "program/Program.h"
#include "program/QtTranslations.h"
#include "program/WindowElements.h"
#include "registration/MealPanel.h"
#include "settings/SettingsWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QTableWidget>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace LanguageApplier
{

namespace
{
constexpr const char* GenerationProperty = "velkoraLanguageGeneration";

// The current pack's texts for the windows, kept beside the main window so
// that a window gets them when it is shown for the first time after a
// switch, however late it was created: no window needs code of its own for
// the language. A window already open is re-texted at the switch.
class WindowTexts : public QObject
{
public:
    explicit WindowTexts(MainWindow& main) : QObject(&main), m_main(main)
    {
        setObjectName(u"WindowTexts"_s);
        qApp->installEventFilter(this);
    }

    void setEntries(const QList<TextPack::Entry>& entries)
    {
        m_byWindow.clear();
        for (const TextPack::Entry& e : entries)
            m_byWindow[e.window].append(e);
        ++m_generation;
    }

    // Re-texts every window of the program that the pack names.
    void applyToAll()
    {
        QList<QWidget*> windows = WindowElements::programWindows(&m_main);
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!windows.contains(w) && belongsToProgram(w))
                windows.append(w);
        }
        for (QWidget* w : windows)
            apply(w);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* w = qobject_cast<QWidget*>(watched);
            if (w && w->isWindow() && m_byWindow.contains(w->objectName()) &&
                w->property(GenerationProperty).toInt() != m_generation && belongsToProgram(w))
                apply(w);
        }
        return false;
    }

private:
    // A window of this main window, or one without an owner (a dialog
    // opened on its own); another main window's windows are not ours.
    bool belongsToProgram(QWidget* w) const
    {
        if (!w->parent())
            return true;
        for (QObject* o = w; o; o = o->parent()) {
            if (o == &m_main)
                return true;
        }
        return false;
    }

    void apply(QWidget* window)
    {
        window->setProperty(GenerationProperty, m_generation);
        const auto it = m_byWindow.constFind(window->objectName());
        if (it == m_byWindow.constEnd())
            return;
        for (const TextPack::Entry& e : *it) {
            if (QObject* o = WindowElements::find(window, e.element))
                WindowElements::set(o, e.property, e.text);
        }
    }

    MainWindow& m_main;
    QHash<QString, QList<TextPack::Entry>> m_byWindow;
    int m_generation = 0;
};

WindowTexts& windowTexts(MainWindow& main)
{
    if (auto* existing = main.findChild<QObject*>(u"WindowTexts"_s, Qt::FindDirectChildrenOnly))
        return *static_cast<WindowTexts*>(existing);
    return *new WindowTexts(main);
}
} // namespace

bool setElement(QWidget* root, const QString& objectName, const QString& property, const QString& value)
{
    QObject* o = WindowElements::find(root, objectName);
    return o && WindowElements::set(o, property, value);
}

void applyLanguage(MainWindow& window, const QString& name)
{
    Program& program = window.program();
    const LanguageSwitch::Plan plan = LanguageSwitch::prepare(program.folder(), name, program.language());
    for (const LanguageFile::ElementText& t : plan.mainWindowTexts)
        setElement(&window, t.objectName, u"text"_s, t.text);
    // A faulty "sprak.skv" stops before the pack: the windows keep the texts
    // of the language before, also those shown later.
    if (!plan.windowEntries.isEmpty() || plan.error.isEmpty()) {
        WindowTexts& texts = windowTexts(window);
        texts.setEntries(plan.windowEntries);
        texts.applyToAll();
    }
    if (!plan.error.isEmpty()) {
        program.dialogs().message(plan.error);
        return;
    }
    // The food-group selector's first item.
    const QString groupCaption = languageText(program.language(), u" Livsmedelsgrupper"_s);
    if (program.foodSearch().groupItems().value(0) != groupCaption)
        program.foodSearch().setGroupCaption(groupCaption);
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
            // Titles, legends and meal names that the results carry are
            // built from the language's texts: draw them again.
            window.program().recalculateAll();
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
