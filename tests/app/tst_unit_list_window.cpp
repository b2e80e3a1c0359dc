#include "MainWindowStart.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "program/MainWindow.h"
#include "program/Program.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;

// "8 köttbullar" as a dietitian types it from a diary, on the shipped table:
// the food comes in its default piece, and the unit list, opened and walked
// by keys on the grid row, sets a piece or a portion with its shipped weight.
class TestUnitListWindow : public QObject
{
    Q_OBJECT

    TestFolder m_folder;
    ScriptedDialogs m_dialogs;
    std::unique_ptr<Program> m_program;
    std::unique_ptr<MainWindow> m_window;

    QTableWidget* grid() const { return m_window->findChild<QTableWidget*>(u"StringGridMaltid"_s); }
    QLineEdit* searchBox() const { return m_window->findChild<QLineEdit*>(u"Edit1"_s); }
    QListWidget* foodList() const { return m_window->findChild<QListWidget*>(u"ListBoxLivs"_s); }
    QListWidget* unitList() const { return m_window->findChild<QListWidget*>(u"ListBoxVikter"_s); }
    static QWidget* focus() { return QApplication::focusWidget(); }

    // A key to whatever has the focus, as a user without a mouse sends it.
    static void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QVERIFY2(focus(), "nothing has the keyboard focus");
        QTest::keyClick(focus(), key, mods);
    }
    static void type(const QString& text)
    {
        for (const QChar c : text) {
            QVERIFY2(focus(), "nothing has the keyboard focus");
            if (c.unicode() < 128)
                QTest::keyClick(focus(), char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, focus(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY(MainWindowStart::start(m_folder.path(), m_dialogs, m_program, m_window));
    }

    void cleanupTestCase() { MainWindowStart::stop(m_program, m_window); }

    void eightMeatballs()
    {
        const QString code = u"1_106"_s; // Köttbullar blandfärs stekta hemlagade
        m_window->activateWindow();
        searchBox()->setFocus();
        searchBox()->selectAll();
        type(u"köttbullar"_s);
        press(Qt::Key_Return);
        QTRY_COMPARE(focus(), static_cast<QWidget*>(foodList()));
        int at = -1;
        for (int i = 0; i < foodList()->count() && at < 0; ++i) {
            if (foodList()->item(i)->data(Qt::UserRole).toString().contains(u'{' + code + u'}'))
                at = i;
        }
        QVERIFY(at >= 0);
        while (foodList()->currentRow() < at)
            press(Qt::Key_Down);
        press(Qt::Key_Return);
        QTRY_COMPARE(focus(), static_cast<QWidget*>(grid()));
        const int row = grid()->currentRow() + 1;
        const Registration& reg = m_program->registration();
        QCOMPARE(reg.current(row).code.toString(), code);
        // Added as one meatball of 20 g, not 100 g.
        QCOMPARE(reg.current(row).unit.toString(), u"st"_s);
        QCOMPARE(reg.current(row).grams, 20.0f);

        // The menu key on the row: the list opens on the first unit; Down and
        // Enter take the portion.
        press(Qt::Key_Menu);
        QTRY_COMPARE(focus(), static_cast<QWidget*>(unitList()));
        QStringList lines;
        for (int i = 0; i < unitList()->count(); ++i)
            lines.append(unitList()->item(i)->text());
        QCOMPARE(lines.mid(1, 2), (QStringList{u" 20 g/st"_s, u"120 g/port"_s}));
        QCOMPARE(unitList()->currentRow(), 1);
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        QVERIFY(!unitList()->isVisible());
        QCOMPARE(reg.current(row).unit.toString(), u"port"_s);
        QCOMPARE(reg.current(row).grams, 120.0f);

        // Shift+F10, Down and Up back to the piece, Enter, and 8 of them.
        QCOMPARE(focus(), static_cast<QWidget*>(grid()));
        press(Qt::Key_F10, Qt::ShiftModifier);
        QTRY_COMPARE(focus(), static_cast<QWidget*>(unitList()));
        press(Qt::Key_Down);
        press(Qt::Key_Up);
        QCOMPARE(unitList()->currentItem()->text(), u" 20 g/st"_s);
        press(Qt::Key_Return);
        QCOMPARE(reg.current(row).unit.toString(), u"st"_s);
        QCOMPARE(reg.current(row).unitWeight, 20.0f);
        QCOMPARE(focus(), static_cast<QWidget*>(grid()));
        QCOMPARE(grid()->currentColumn(), 1);
        type(u"8"_s);
        press(Qt::Key_Return);
        QCOMPARE(reg.current(row).grams, 160.0f);
        QCOMPARE(reg.current(row).count(), 8.0);
    }
};

QTEST_MAIN(TestUnitListWindow)
#include "tst_unit_list_window.moc"
