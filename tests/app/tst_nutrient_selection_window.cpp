#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "catalogue/NutrientSelectionWindow.h"
#include "program/Program.h"
#include "program/MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class TestNutrientSelectionWindow : public QObject
{
    Q_OBJECT
private slots:
    void closingKeepsTheTicks()
    {
        TestFolder folder;
        folder.write(u"nvval.txt"_s, "15\r\n19\r\n20\r\n");
        ScriptedDialogs dialogs;
        Program program(folder.path(), dialogs);
        QVERIFY(program.startUp());
        MainWindow window(program);
        QSignalSpy changed(&program, &Program::selectionChanged);
        window.findChild<QAction*>(u"Vljnringsmnen1"_s)->trigger();
        NutrientSelectionWindow* w = window.nutrientSelectionWindow();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->windowTitle(), u"Val av näringämnen"_s);
        QVERIFY(w->box(15)->isChecked() && w->box(19)->isChecked() && !w->box(16)->isChecked());
        QVERIFY(!w->box(18)); // no box for ash
        QCOMPARE(w->findChildren<QCheckBox*>().size(), 71);
        QCOMPARE(w->box(48)->text(), u"fiber g"_s);
        // A check box takes clicks on its box and text, not on the empty rest of its cell.
        QTest::mouseClick(w->box(48), Qt::LeftButton, {}, QPoint(6, w->box(48)->height() / 2));
        QTest::mouseClick(w->box(20), Qt::LeftButton, {}, QPoint(6, w->box(20)->height() / 2));
        w->close();
        QCOMPARE(changed.count(), 1);
        QFile f(folder.filePath(u"nvval.txt"_s));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("15\r\n19\r\n48\r\n"));
        QCOMPARE(program.selection().count(), 3);
    }
};

QTEST_MAIN(TestNutrientSelectionWindow)
#include "tst_nutrient_selection_window.moc"
