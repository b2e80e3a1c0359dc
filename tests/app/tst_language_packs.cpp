// The shipped language packs on every window of the program: each language
// re-texts the main window and the other windows, shows and hides what its
// pack says, and names the meals; English after Danish leaves no Danish
// text on any element the packs cover; the packs name only elements that
// exist and the English pack covers every element the Swedish one does.
//
// Run with VELKORA_DUMP_ELEMENTS=<file> to list every named text of every
// window as pack lines (and the unnamed ones as "?" lines): the starting
// point for a new window's lines in the packs.
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "catalogue/FoodSearch.h"
#include "lang/MealNames.h"
#include "lang/TextPack.h"
#include "mail/MailWindow.h"
#include "program/MainWindow.h"
#include "program/Program.h"
#include "program/WindowElements.h"
#include "recipes/CookbookWindow.h"
#include "registration/MealEditor.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// A started program with its main window in the start language.
struct OpenProgram {
    TestFolder folder;
    ScriptedDialogs dialogs;
    std::unique_ptr<Program> program;
    std::unique_ptr<MainWindow> window;

    OpenProgram()
    {
        program = std::make_unique<Program>(folder.path(), dialogs);
        program->startUp();
        window = std::make_unique<MainWindow>(*program);
        program->completeStartUp();
        window->showStartUpState();
    }
    ~OpenProgram()
    {
        window.reset();
        program.reset();
    }

    void switchTo(const QString& menuCaption) { window->menuAction(menuCaption)->trigger(); }

    QWidget* programWindow(const QString& name) const
    {
        for (QWidget* w : WindowElements::programWindows(window.get())) {
            if (w->objectName() == name)
                return w;
        }
        return nullptr;
    }

    // The current value of one element property, or a marker naming what is missing.
    QString current(const QString& windowName, const QString& element, const QString& property) const
    {
        QWidget* w = programWindow(windowName);
        if (!w)
            return u"<no window %1>"_s.arg(windowName);
        QObject* o = WindowElements::find(w, element);
        if (!o)
            return u"<no element %1 in %2>"_s.arg(element, windowName);
        return WindowElements::read(o, property);
    }

    bool shown(const QString& windowName, const QString& element) const
    {
        QObject* o = WindowElements::find(programWindow(windowName), element);
        if (auto* a = qobject_cast<QAction*>(o))
            return a->isVisible();
        auto* w = qobject_cast<QWidget*>(o);
        return w && !w->isHidden();
    }
};

// A shipped pack as the program reads it.
TextPack::Result shippedPack(const QString& language)
{
    return TextPack::read(TestFolder::templatePath() + u'/' + TextPack::fileNameOf(language));
}

bool isWindowEntry(const TextPack::Entry& e)
{
    return e.window != QLatin1StringView(TextPack::ProgramTexts) &&
           e.window != QLatin1StringView(TextPack::MealNames) &&
           e.window != QLatin1StringView(TextPack::MealTitles);
}

QString keyOf(const TextPack::Entry& e)
{
    return e.window + u'|' + e.element + u'|' + e.property;
}
} // namespace

class TestLanguagePacks : public QObject
{
    Q_OBJECT

private slots:
    // Each language on the main window and on two other windows: texts from
    // "sprak.skv" and the pack, grid column titles, radio items, show/hide
    // and the meal names that tables, prints and the statistics file use.
    void eachLanguageRetextsTheWindows_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("newCalculation");
        QTest::addColumn<QString>("foodColumn");
        QTest::addColumn<QString>("activitiesWoman");
        QTest::addColumn<QString>("printCurrentMeal");
        QTest::addColumn<bool>("activitiesShown");
        QTest::addColumn<bool>("perKgShown");
        QTest::addColumn<QString>("firstMeal");
        QTest::addColumn<QString>("fourthMealTitle");
        QTest::addColumn<QString>("saveQuestion");
        QTest::addColumn<QString>("groupCaption");

        QTest::newRow("Swedish") << u"Svenska"_s << u"Ny beräkning"_s << u"Livsmedel"_s << u"Kvinna"_s
                                 << u"Aktuell måltid"_s << true << true << u"Frukost"_s << u"Mellanmål 1"_s
                                 << u"Vill du spara denna beräkning innan en ny startas?"_s
                                 << u" Livsmedelsgrupper"_s;
        QTest::newRow("English") << u"English"_s << u"New registration"_s << u"Food"_s << u"Woman"_s
                                 << u"Current meal"_s << false << false << u"Breakfast"_s << u"Snack 1"_s
                                 << u"Save this registration before starting a new one?"_s
                                 << u" Foodgroups"_s;
        QTest::newRow("Danish") << u"Dansk"_s << u"Ny beregning"_s << u"Fødevare"_s << u"Kvinde"_s
                                << u"Aktuelt måltid"_s << false << false << u"Morgenmad"_s
                                << u"Mellemmåltid 1"_s
                                << u"Vil du gemme denne beregning inden en ny startes?"_s
                                << u" Fødevaregrupper"_s;
        QTest::newRow("Norwegian") << u"Norsk"_s << u"Ny beregning"_s << u"Livsmedel"_s << u"Kvinna"_s
                                   << u"Aktuell måltid"_s << true << true << u"Frukost"_s << u"Mellanmål 1"_s
                                   << u"Vill du spara denna beräkning innan en ny startas?"_s
                                   << u" Livsmedelsgrupper"_s;
    }
    void eachLanguageRetextsTheWindows()
    {
        QFETCH(QString, menu);
        OpenProgram p;
        // Start from Danish so that every row shows a change of language.
        if (menu != u"Dansk"_s)
            p.switchTo(u"Dansk"_s);
        p.switchTo(menu);
        QVERIFY2(p.dialogs.messages.isEmpty(), qPrintable(p.dialogs.messages.join(u'|')));

        QTEST(p.current(u"Form1"_s, u"Nyberkning1"_s, u"text"_s), "newCalculation");
        QTEST(p.current(u"Form1"_s, u"StringGridMaltid"_s, u"column0"_s), "foodColumn");
        QTEST(p.current(u"FormAktiv"_s, u"RadioButtonKvinna"_s, u"text"_s), "activitiesWoman");
        QTEST(p.current(u"FormUtskriftsval2"_s, u"RadioGroup1_0"_s, u"text"_s), "printCurrentMeal");
        QTEST(p.shown(u"Form1"_s, u"Aktiviteter1"_s), "activitiesShown");
        QTEST(p.shown(u"Form1"_s, u"CheckBoxDabas"_s), "activitiesShown");
        // English leaves the per-kg item as the language before (Danish) left it.
        QFETCH(bool, perKgShown);
        QCOMPARE(p.shown(u"Form1"_s, u"Perkgkroppsvikt1"_s), perKgShown);

        QFETCH(QString, firstMeal);
        const LanguageState& language = p.program->language();
        QCOMPARE(MealNames::name(language, 0, QString()), firstMeal);
        QTEST(MealNames::title(language, 3, QString()), "fourthMealTitle");
        // The meal a window names is the language's.
        p.program->registration().currentMeal = 3;
        QTEST(p.program->mealEditor().currentMealName(), "fourthMealTitle");

        // A message of the core in the language.
        p.program->registration().modified = true;
        p.dialogs.answers.push_back(Dialogs::Answer::Cancel);
        QVERIFY(!p.program->newCalculation());
        QCOMPARE(p.dialogs.questions.size(), 1);
        QTEST(p.dialogs.questions.first(), "saveQuestion");
        QTEST(p.program->foodSearch().groupItems().value(0), "groupCaption");
    }

    // A window created after the switch gets the language when it is shown:
    // no window needs code of its own for the language.
    void windowCreatedLaterGetsTheLanguageWhenShown()
    {
        OpenProgram p;
        p.switchTo(u"Dansk"_s);
        auto* mail = new MailWindow(*p.program, p.window.get());
        QCOMPARE(mail->windowTitle(), u"Maila beräkning"_s);
        mail->showForRegistration();
        QCOMPARE(mail->windowTitle(), u"Mail beregning"_s);
        QCOMPARE(WindowElements::read(WindowElements::find(mail, u"ButtonOppnaMapp"_s), u"text"_s),
                 u"Åbn mappen med beregningen"_s);
        QVERIFY(WindowElements::read(WindowElements::find(mail, u"LabelMailText"_s), u"text"_s)
                    .startsWith(u"For at maile"_s));
        mail->hide();

        // Shown again after English: re-texted once more.
        p.switchTo(u"English"_s);
        mail->showForRegistration();
        QCOMPARE(mail->windowTitle(), u"Mail registration"_s);
    }

    // The cookbook's label over the method box switches between the method
    // and the nutrients per portion: both texts are the language's, not
    // only the one the pack put there when the window was shown.
    void cookbookMethodLabelFollowsTheLanguage()
    {
        OpenProgram p;
        p.switchTo(u"English"_s);
        auto* cookbook = p.window->findChild<CookbookWindow*>();
        QVERIFY(cookbook);
        QCOMPARE(cookbook->windowTitle(), u"Cookbook"_s);
        auto* label = cookbook->findChild<QLabel*>(u"LabelArbetsgang"_s);
        QVERIFY(label);
        cookbook->showNutrients();
        QCOMPARE(label->text(), u"Composition per portion"_s);
        cookbook->showMethod();
        QCOMPARE(label->text(), u"How to do"_s);
        p.switchTo(u"Svenska"_s);
        cookbook->showMethod();
        QCOMPARE(label->text(), u"Arbetsgång:"_s);
    }

    // English after Danish: every element, message and meal name the packs
    // cover reads English; nothing Danish is left on any window.
    void englishAfterDanishLeavesNoDanishText()
    {
        OpenProgram p;
        p.switchTo(u"Dansk"_s);
        p.switchTo(u"English"_s);
        const TextPack::Result english = shippedPack(u"engelska"_s);
        const TextPack::Result danish = shippedPack(u"danska"_s);
        QVERIFY(english.complete() && danish.complete());

        QHash<QString, QString> englishText;
        for (const TextPack::Entry& e : english.entries)
            englishText.insert(keyOf(e), e.text);
        QStringList wrong;
        for (const TextPack::Entry& e : danish.entries) {
            if (e.property == u"visible"_s)
                continue;
            QString now;
            if (e.window == QLatin1StringView(TextPack::ProgramTexts))
                now = p.program->language().text(e.element, QString());
            else if (e.window == QLatin1StringView(TextPack::MealNames))
                now = p.program->language().mealNames[std::size_t(e.element.toInt() - 1)];
            else if (e.window == QLatin1StringView(TextPack::MealTitles))
                now = p.program->language().mealTitles[std::size_t(e.element.toInt())];
            else
                now = p.current(e.window, e.element, e.property);
            if (now != englishText.value(keyOf(e)))
                wrong << keyOf(e) + u" = "_s + now;
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }

    // The shipped packs: readable to the end, the English pack covers every
    // text of the Swedish one, Norwegian and Danish the same elements, and
    // every window line names a window and an element that exist.
    void shippedPacksAreConsistent()
    {
        QHash<QString, QSet<QString>> keys;
        for (const QString& language : {u"svenska"_s, u"engelska"_s, u"danska"_s, u"norska"_s}) {
            const TextPack::Result pack = shippedPack(language);
            QVERIFY2(pack.complete(), qPrintable(pack.error));
            for (const TextPack::Entry& e : pack.entries) {
                if (e.property != u"visible"_s)
                    keys[language].insert(keyOf(e));
            }
        }
        const QSet<QString>& swedish = keys[u"svenska"_s];
        QVERIFY(swedish.size() > 400);
        QStringList missing;
        for (const QString& k : swedish) {
            if (!keys[u"engelska"_s].contains(k))
                missing << u"engelska: "_s + k;
            if (!keys[u"norska"_s].contains(k))
                missing << u"norska: "_s + k;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
        // The Danish pack leaves only the activity window's texts to the language before
        // ("Intag" it has for the client summary).
        const QSet<QString> activities = {u"Texter|Dina aktiviteter|text"_s,
                                          u"Texter|Dagens intag och förbruktning av energi, |text"_s,
                                          u"Texter|Förbrukn.|text"_s, u"Texter|Minuter|text"_s};
        QCOMPARE(swedish - keys[u"danska"_s], activities);
        QCOMPARE(keys[u"danska"_s] - swedish, QSet<QString>());

        OpenProgram p;
        QStringList unknown;
        for (const QString& language : {u"svenska"_s, u"engelska"_s, u"danska"_s}) {
            for (const TextPack::Entry& e : shippedPack(language).entries) {
                if (!isWindowEntry(e))
                    continue;
                QWidget* w = p.programWindow(e.window);
                QObject* o = w ? WindowElements::find(w, e.element) : nullptr;
                if (!o)
                    unknown << language + u": "_s + keyOf(e);
                else if (e.property != u"visible"_s && WindowElements::read(o, e.property).isEmpty())
                    unknown << language + u": "_s + keyOf(e) + u" (no such text)"_s;
            }
        }
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(u'\n')));
    }

    void dumpElementsWhenAsked()
    {
        const QString path = qEnvironmentVariable("VELKORA_DUMP_ELEMENTS");
        if (path.isEmpty())
            QSKIP("VELKORA_DUMP_ELEMENTS not set");
        OpenProgram p;
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (QWidget* w : WindowElements::programWindows(p.window.get())) {
            for (const WindowElements::Text& t : WindowElements::collect(w))
                out.write((t.window + u';' + t.element + u';' + t.property + u';' + TextPack::escaped(t.text))
                              .toUtf8() +
                          "\n");
            for (QObject* o : w->findChildren<QObject*>()) {
                if (!o->objectName().isEmpty() || WindowElements::ownerWindow(o) != w)
                    continue;
                for (const QString& prop : {u"text"_s, u"tooltip"_s}) {
                    const QString t = WindowElements::read(o, prop);
                    if (!t.trimmed().isEmpty() && !qobject_cast<QMenu*>(o->parent()))
                        out.write((u"?"_s + w->objectName() + u';' +
                                   QString::fromLatin1(o->metaObject()->className()) + u';' + prop + u';' +
                                   TextPack::escaped(t))
                                      .toUtf8() +
                                  "\n");
                }
            }
        }
    }
};

QTEST_MAIN(TestLanguagePacks)
#include "tst_language_packs.moc"
