// The language switch on the open main window: the menu items re-text it in
// place, the packs show and hide items, an element no file covers keeps what
// it shows, and a faulty language file stops with a message.
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "program/LanguageApplier.h"
#include "program/MainWindow.h"
#include "program/Program.h"
#include "program/QtTranslations.h"
#include "settings/SettingsWindow.h"
#include "text/TextFile.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;

class TestLanguageWindow : public QObject
{
    Q_OBJECT

    QString actionText(MainWindow& w, const QString& name)
    {
        auto* a = w.findChild<QAction*>(name);
        return a ? a->text() : u"<missing %1>"_s.arg(name);
    }
    QString buttonText(MainWindow& w, const QString& name)
    {
        auto* b = w.findChild<QAbstractButton*>(name);
        return b ? b->text() : u"<missing %1>"_s.arg(name);
    }
    bool actionVisible(MainWindow& w, const QString& name)
    {
        return w.findChild<QAction*>(name)->isVisible();
    }

private slots:
    void menuSwitchesTheWholeMainWindow()
    {
        TestFolder folder;
        ScriptedDialogs dialogs;
        Program program(folder.path(), dialogs);
        QVERIFY(program.startUp());
        MainWindow window(program);
        program.completeStartUp();
        window.showStartUpState();
        QCOMPARE(program.language().number, 1);
        QCOMPARE(actionText(window, u"Nyberkning1"_s), u"Ny beräkning"_s);

        window.menuAction(u"Dansk"_s)->trigger();
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join(u'|')));
        QCOMPARE(program.language().number, 3);
        QCOMPARE(program.language().name, u"danska"_s);
        QCOMPARE(actionText(window, u"Nyberkning1"_s), u"Ny beregning"_s);
        QCOMPARE(window.findChild<QMenu*>(u"Arkiv1"_s)->title(), u"Filer"_s);
        QCOMPARE(buttonText(window, u"SpeedButton1"_s), u"Morgenmad"_s);
        QCOMPARE(buttonText(window, u"CheckBoxDansk"_s), u"Dansk mad"_s);
        QCOMPARE(buttonText(window, u"ButtonVisaSiffror"_s), u"Næringen i tal"_s);
        QCOMPARE(actionText(window, u"Kopieradag1"_s), u"Kopier dag"_s);
        QCOMPARE(program.language().mealNames[0], u"Morgenmad"_s);
        // The settings window's meal rows follow the meal buttons.
        QCOMPARE(window.settingsWindow()->mealGrid()->item(0, 0)->text(), u"Morgenmad"_s);
        QCOMPARE(window.settingsWindow()->mealGrid()->item(2, 0)->text(), u"Aftensmad"_s);
        // Qt's own button texts follow (when the Qt installation has Danish).
        if (QFile::exists(QtTranslations::folder() + u"/qtbase_da.qm"_s))
            QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != u"Cancel"_s);
        // The Danish pack hides the Swedish-only items.
        QVERIFY(!actionVisible(window, u"Perkgkroppsvikt1"_s));
        QVERIFY(!actionVisible(window, u"Aktiviteter1"_s));
        QVERIFY(!actionVisible(window, u"Dabaslivsmedelsfretag1"_s));
        QVERIFY(window.findChild<QCheckBox*>(u"CheckBoxDabas"_s)->isHidden());

        // English after Danish: the English file texts everything it has; the
        // hidden items stay hidden; the English pack names the meals too.
        window.menuAction(u"English"_s)->trigger();
        QCOMPARE(program.language().number, 2);
        QCOMPARE(actionText(window, u"Nyberkning1"_s), u"New registration"_s);
        QCOMPARE(buttonText(window, u"SpeedButton1"_s), u"Br-fast"_s);
        QCOMPARE(actionText(window, u"Kokbok1"_s), u"CookBook"_s);
        QVERIFY(!actionVisible(window, u"Perkgkroppsvikt1"_s));
        QVERIFY(!actionVisible(window, u"Aktiviteter1"_s));
        QVERIFY(!actionVisible(window, u"Dabaslivsmedelsfretag1"_s));
        QCOMPARE(program.language().mealNames[0], u"Breakfast"_s);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Cancel"_s);

        // Swedish shows them again and puts the Swedish texts back.
        window.menuAction(u"Svenska"_s)->trigger();
        QCOMPARE(program.language().number, 1);
        QVERIFY(actionVisible(window, u"Perkgkroppsvikt1"_s));
        QVERIFY(actionVisible(window, u"Aktiviteter1"_s));
        QVERIFY(!window.findChild<QCheckBox*>(u"CheckBoxDabas"_s)->isHidden());
        QCOMPARE(buttonText(window, u"SpeedButton1"_s), u"Frukost"_s);
        QCOMPARE(program.language().mealNames[3], u"Mellanmål1"_s);
        QVERIFY(dialogs.messages.isEmpty());
    }

    void fileEdgeCasesOnTheWindow()
    {
        TestFolder folder;
        const QString header = u"nr;element;svenska;engelska;danska;norska"_s;
        QVERIFY(TextFile::writeLines(
            folder.filePath(u"sprak.skv"_s),
            {header, u"23;;Tidigare beräkningar;;;"_s, u"5;;Staplar;Bars;;"_s, u"51;;Stolpar;Columns;;"_s}));
        ScriptedDialogs dialogs;
        Program program(folder.path(), dialogs);
        QVERIFY(program.startUp());
        MainWindow window(program);
        program.completeStartUp();
        window.showStartUpState();
        QCOMPARE(buttonText(window, u"SpeedButton5"_s), u"Stolpar"_s);

        // An empty English text leaves the Swedish one.
        window.menuAction(u"English"_s)->trigger();
        QCOMPARE(actionText(window, u"Tidigareberkningar1"_s), u"Tidigare beräkningar"_s);
        QCOMPARE(buttonText(window, u"SpeedButton5"_s), u"Columns"_s);
        QVERIFY(dialogs.messages.isEmpty());
    }

    void faultyLineStopsWithMessageAndKeepsTexts()
    {
        TestFolder folder;
        QVERIFY(TextFile::writeLines(folder.filePath(u"sprak.skv"_s),
                                     {u"header"_s, u"20;;Ny beräkning;New;Ny beregning;Ny"_s,
                                      u"2x;;a;b;c;d"_s, u"21;;Hämta beräkning;Open;Hent;Hent"_s}));
        ScriptedDialogs dialogs;
        Program program(folder.path(), dialogs);
        QVERIFY(program.startUp());
        MainWindow window(program);
        program.completeStartUp();
        window.showStartUpState();
        dialogs.messages.clear();

        window.menuAction(u"Dansk"_s)->trigger();
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY2(dialogs.messages[0].contains(u"sprak.skv"_s) && dialogs.messages[0].contains(u"rad 3"_s),
                 qPrintable(dialogs.messages[0]));
        QCOMPARE(actionText(window, u"Nyberkning1"_s), u"Ny beregning"_s);
        QCOMPARE(actionText(window, u"Hmtaberkning1"_s), u"Hämta beräkning"_s);
        // The pack did not run: the meal button and the Swedish-only items are as before.
        QCOMPARE(buttonText(window, u"SpeedButton1"_s), u"Frukost"_s);
        QVERIFY(actionVisible(window, u"Aktiviteter1"_s));

        // A missing file: a message, the texts stay.
        QVERIFY(QFile::remove(folder.filePath(u"sprak.skv"_s)));
        dialogs.messages.clear();
        window.menuAction(u"English"_s)->trigger();
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages[0].contains(u"sprak.skv"_s));
        QCOMPARE(actionText(window, u"Nyberkning1"_s), u"Ny beregning"_s);
    }
};

QTEST_MAIN(TestLanguageWindow)
#include "tst_language_window.moc"
