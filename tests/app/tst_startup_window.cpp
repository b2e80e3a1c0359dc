#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "program/Program.h"
#include "program/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

using namespace Qt::StringLiterals;

// The program starts on a fresh program folder, shows its main window and
// closes cleanly, the way a user first meets it.
class TestStartupWindow : public QObject
{
    Q_OBJECT
private slots:
    void startsAndClosesOnFreshFolder()
    {
        TestFolder folder;
        ScriptedDialogs dialogs;
        Program program(folder.path(), dialogs);
        QVERIFY(program.startUp());
        MainWindow window(program);
        program.completeStartUp();
        window.showStartUpState();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!program.startUpInProgress());
        QVERIFY(window.findChild<QCheckBox*>(u"CheckBoxSvensk"_s)->isChecked());
        QCOMPARE(window.findChild<QLineEdit*>(u"Edit1"_s)->text(), u"Sök"_s);
        QVERIFY(window.close());
        QVERIFY(dialogs.messages.isEmpty());
        QVERIFY(dialogs.questions.isEmpty());
    }

    void mailItemOnlyExplains()
    {
        TestFolder folder;
        ScriptedDialogs dialogs;
        Program program(folder.path(), dialogs);
        QVERIFY(program.startUp());
        MainWindow window(program);
        QAction* mail = window.findChild<QAction*>(u"Mailaberkning1"_s);
        QVERIFY(mail);
        mail->trigger();
        // The mail text stands in its own window, beside a button to the saved file's folder.
        QWidget* shown = window.findChild<QWidget*>(u"FormMail"_s);
        QVERIFY(shown && shown->isVisible());
        QLabel* text = shown->findChild<QLabel*>(u"LabelMailText"_s);
        QVERIFY(text && text->text().startsWith(u"För att maila en beräkning"_s));
        QVERIFY(dialogs.messages.isEmpty());
        QVERIFY(!program.registration().modified);
    }

    void countryXHidesCountryChoice()
    {
        TestFolder folder;
        folder.write(u"country.txt"_s, "x\r\n");
        ScriptedDialogs dialogs;
        Program program(folder.path(), dialogs);
        QVERIFY(program.startUp());
        MainWindow window(program);
        window.show();
        QVERIFY(window.findChild<QCheckBox*>(u"CheckBoxNorsk"_s)->isHidden());
        QVERIFY(!window.findChild<QMenu*>(u"Language1"_s)->menuAction()->isVisible());
    }
};

QTEST_MAIN(TestStartupWindow)
#include "tst_startup_window.moc"
