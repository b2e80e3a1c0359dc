#include "../core/MealFixture.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "catalogue/FoodSearchPanel.h"
#include "catalogue/NameSearch.h"
#include "program/KeyboardCommands.h"
#include "program/MainWindow.h"
#include "program/Program.h"
#include "program/QtTranslations.h"
#include "registration/MealGridController.h"
#include "settings/SettingsWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace Nutrient;

namespace
{

// A day's foods with look-alikes in the table, so that the first hit is not
// always the food meant: the plain boiled potatoes beside a named variety,
// butter beside extra-salted butter, rice beside a pork knuckle that
// "ris kokt" also finds.
struct TableFood {
    const char16_t* code;
    const char16_t* name;
    double kj;
    double protein;
};
constexpr TableFood Table[] = {
    {u"1_1", u"Filmjölk långfil fett 3%", 250, 3.4},
    {u"1_2", u"Filmjölk fett 3%", 240, 3.5},
    {u"1_3", u"Hårt bröd fullkorn råg fibrer 16%", 1450, 9.0},
    {u"1_4", u"Smör extrasaltat fett 80%", 2950, 0.6},
    {u"1_5", u"Smör fett 80%", 2960, 0.6},
    {u"1_6", u"Messmör fett 5%", 1300, 8.0},
    {u"1_7", u"Ost hårdost fett 28%", 1480, 26.0},
    {u"1_8", u"Mesost fett ca 30%", 1700, 10.0},
    {u"1_9", u"Kaffegrädde fett 12%", 560, 3.0},
    {u"1_10", u"Kaffe bryggt", 8, 0.2},
    {u"1_11", u"Potatis Asterix kokt m. skal", 330, 2.0},
    {u"1_12", u"Potatismos", 380, 2.1},
    {u"1_13", u"Potatis kokt", 320, 1.9},
    {u"1_14", u"Sötpotatis kokt", 330, 1.4},
    {u"1_15", u"Torsk filé kokt", 390, 21.0},
    {u"1_16", u"Morot", 150, 0.6},
    {u"1_17", u"Mjölkchoklad", 2250, 7.0},
    {u"1_18", u"Mjölk fett 3%", 260, 3.4},
    {u"1_19", u"Gris lägg kokt m. salt", 800, 22.0},
    {u"1_20", u"Ris långkornigt okokt", 1480, 7.0},
    {u"1_21", u"Ris kokt m. salt", 530, 2.5},
    {u"1_22", u"Kyckling bröstfilé stekt", 640, 29.0},
    {u"1_23", u"Isbergssallat", 60, 0.8},
    {u"1_24", u"Gurka", 50, 0.6},
    {u"1_25", u"Lingon", 210, 0.7},
    {u"1_26", u"Lingonsylt", 700, 0.3},
    {u"1_27", u"Bananchips", 2140, 2.3},
    {u"1_28", u"Banan", 400, 1.1},
    {u"1_29", u"Granatäpple", 300, 1.5},
    {u"1_30", u"Äpple m. skal", 220, 0.3},
    {u"1_31", u"Yoghurt naturell fett 3%", 250, 3.6},
};

double kjOf(const QString& code)
{
    for (const TableFood& f : Table) {
        if (QString::fromUtf16(f.code) == code)
            return f.kj;
    }
    return 0;
}

bool fillTable(TableStore& s)
{
    for (const TableFood& f : Table) {
        FixtureFood food{QString::fromUtf16(f.code),
                         QString::fromUtf16(f.name),
                         100.0,
                         u"port"_s,
                         {{EnergyKj, f.kj}, {Protein, f.protein}}};
        if (food.code == u"1_18"_s) {
            food.units[0] = {u"glas"_s, 200};
            food.units[1] = {u"dl"_s, 103};
        }
        if (!insertFood(s, u"livtab100"_s, food))
            return false;
    }
    return true;
}

// One food of the day as a user enters it: the words typed, the food meant,
// and the grams (or a unit from the unit list and a count).
struct Entry {
    int meal;
    QString words;
    QString code;
    QString grams;         // typed into the grams cell
    QString unitLine = {}; // chosen from the unit list instead, then `count`
    QString count = {};
    QString time = {}; // typed after Tab from the grams cell
};

const QList<Entry>& day()
{
    static const QList<Entry> entries = {
        {0, u"filmjölk"_s, u"1_2"_s, u"250"_s, {}, {}, u"7.30"_s},
        {0, u"knäckebröd"_s, u"1_3"_s, u"25"_s},
        {0, u"smör"_s, u"1_5"_s, u"8"_s},
        {0, u"ost"_s, u"1_7"_s, u"20"_s},
        {0, u"kaffe"_s, u"1_10"_s, u"300"_s},
        {1, u"potatis"_s, u"1_13"_s, u"200"_s, {}, {}, u"12"_s},
        {1, u"torsk"_s, u"1_15"_s, u"150"_s},
        {1, u"morötter"_s, u"1_16"_s, u"80"_s},
        {1, u"mjölk"_s, u"1_18"_s, {}, u"200 g/glas"_s, u"1,5"_s},
        {2, u"ris kokt"_s, u"1_21"_s, u"180"_s, {}, {}, u"18.15"_s},
        {2, u"kyckling"_s, u"1_22"_s, u"125"_s},
        {2, u"isbergssallad"_s, u"1_23"_s, u"40"_s},
        {2, u"gurka"_s, u"1_24"_s, u"30"_s},
        {2, u"lingon"_s, u"1_26"_s, u"20"_s},
        {3, u"banan"_s, u"1_28"_s, u"120"_s, {}, {}, u"15"_s},
        {3, u"äpple"_s, u"1_30"_s, u"150"_s},
        {3, u"yoghurt"_s, u"1_31"_s, u"200"_s},
    };
    return entries;
}

} // namespace

// The whole keyboard road: a day of 17 foods over four meals typed with key
// events sent only to the widget that has the focus, as a user without a
// mouse sends them. A step that needs the mouse leaves the focus where the
// next key goes nowhere useful, and the test fails there.
class TestKeyboardEntry : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<Program> m_program;
    std::unique_ptr<MainWindow> m_window;
    int m_keys = 0;

    QTableWidget* grid() const { return m_window->findChild<QTableWidget*>(u"StringGridMaltid"_s); }
    QLineEdit* searchBox() const { return m_window->findChild<QLineEdit*>(u"Edit1"_s); }
    QListWidget* foodList() const { return m_window->findChild<QListWidget*>(u"ListBoxLivs"_s); }
    QListWidget* unitList() const { return m_window->findChild<QListWidget*>(u"ListBoxVikter"_s); }

    static QWidget* focus() { return QApplication::focusWidget(); }

    // One keystroke (a key with its modifiers) to whatever has the focus.
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWidget* w = focus();
        QVERIFY2(w, "nothing has the keyboard focus");
        QTest::keyClick(w, key, mods);
        ++m_keys;
    }
    // Typed text, one keystroke a character; å, ä, ö go in with their text.
    void type(const QString& text)
    {
        for (const QChar c : text) {
            QWidget* w = focus();
            QVERIFY2(w, "nothing has the keyboard focus");
            if (c.unicode() < 128)
                QTest::keyClick(w, char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
            ++m_keys;
        }
    }

    int indexInList(const QString& code) const
    {
        for (int i = 0; i < foodList()->count(); ++i) {
            if (foodList()->item(i)->data(Qt::UserRole).toString().contains(u'{' + code + u'}'))
                return i;
        }
        return -1;
    }

    // Where the food meant stands in the list for these words, with the
    // setting as given: the Down presses it takes.
    int rankOf(const QString& words, const QString& code, bool simple) const
    {
        SearchFilters f = m_program->filters();
        f.simpleFirst = simple;
        FoodList out;
        NameSearch::run(m_program->catalogue(), f, m_program->userLists().smartSearch, words, out,
                        &m_program->foodSearch().synonyms());
        for (int i = 0; i < out.size(); ++i) {
            if (out.at(i).line.contains(u'{' + code + u'}'))
                return i;
        }
        return -1;
    }

    // Keystrokes the same day took on the keyboard paths there were before:
    // the old word cleared by hand, the table's own wording, the plain food
    // further down the list, Tab and Space to a meal button and back, the
    // menu bar to save. Steps that had no keyboard path are counted apart.
    struct Before {
        int keys = 0;
        int mouseSteps = 0;
        int mealChange = 0; // keys for one change of meal
        int downs = 0;      // Down presses to the food meant
    };
    Before keysBefore() const
    {
        Before b;
        QWidget* meal = m_window->findChild<QToolButton*>(u"SpeedButton2"_s);
        const int toButton = tabDistance(searchBox(), meal);
        const int back = tabDistance(meal, searchBox());
        b.mealChange = toButton + 1 + back;
        int mealNow = 0;
        for (const Entry& e : day()) {
            if (e.meal != mealNow) {
                b.keys += toButton + 1 + back; // Tab ... Space, Tab ... back to the search box
                mealNow = e.meal;
            }
            b.keys += 1; // Ctrl+A: the last word was not selected
            QString words = e.words;
            if (const QString table = m_program->foodSearch().synonyms().rewrite(upperForSearch(words));
                !table.isEmpty()) {
                b.keys += int(words.size()) + 1; // typed, Enter, "Ingen träff"
                words = table;
            }
            const int downs = rankOf(words, e.code, false);
            b.downs += downs;
            b.keys += int(words.size()) + 1 + downs + 1;
            if (!e.unitLine.isEmpty()) {
                ++b.mouseSteps; // the unit list opened only with the right mouse button
                b.keys += int(e.count.size()) + 1;
            } else {
                b.keys += int(e.grams.size()) + 1;
            }
            if (!e.time.isEmpty())
                ++b.mouseSteps; // Tab left the grams uncommitted: a click back into the time cell
        }
        b.keys += 5; // Alt, Down into "Arkiv", Down twice to "Spara Beräkning", Enter
        return b;
    }
    // Tab or Shift+Tab presses from one widget to another, whichever is fewer.
    static int tabDistance(QWidget* from, QWidget* to)
    {
        auto steps = [from, to](bool forward) {
            int n = 0;
            for (QWidget* w = forward ? from->nextInFocusChain() : from->previousInFocusChain();
                 w && w != from && n < 500; w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
                if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
                    ++n;
                if (w == to)
                    return n;
            }
            return 500;
        };
        return std::min(steps(true), steps(false));
    }

private slots:
    void init()
    {
        m_folder = std::make_unique<TestFolder>();
        QVERIFY(makeFixtureDatabase(*m_folder, fillTable));
        m_dialogs = std::make_unique<ScriptedDialogs>();
        m_program = std::make_unique<Program>(m_folder->path(), *m_dialogs);
        QVERIFY(m_program->startUp());
        m_window = std::make_unique<MainWindow>(*m_program);
        m_program->completeStartUp();
        m_window->showStartUpState();
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        m_program->recipeState().markRecipeRows = RecipeState::Markers::No;
        m_keys = 0;
    }
    void cleanup()
    {
        m_program->registration().modified = false;
        m_window.reset();
        m_program.reset();
        m_dialogs.reset();
        m_folder.reset();
    }

    void aWholeDayWithoutTheMouse()
    {
        // "Enkla livsmedel först", ticked with the keyboard in the settings window.
        m_window->menuAction(u"Inställningar"_s)->trigger();
        QApplication::setActiveWindow(m_window->settingsWindow());
        QVERIFY(QTest::qWaitForWindowActive(m_window->settingsWindow()));
        QCheckBox* simple = m_window->settingsWindow()->simpleFirst();
        simple->setFocus();
        QCOMPARE(focus(), static_cast<QWidget*>(simple));
        press(Qt::Key_Space);
        QVERIFY(m_program->filters().simpleFirst);
        press(Qt::Key_Escape);
        QTRY_VERIFY(!m_window->settingsWindow()->isVisible());
        QApplication::setActiveWindow(m_window.get());
        m_window->searchPanel()->focusSearchBox();
        m_keys = 0;

        // After start the search box waits with its text selected.
        QTRY_COMPARE(focus(), static_cast<QWidget*>(searchBox()));
        QCOMPARE(searchBox()->selectedText(), searchBox()->text());

        double expectedKj = 0;
        int mealNow = 0;
        int downs = 0;
        for (const Entry& e : day()) {
            const QByteArray step = (e.words + u" -> "_s + e.code).toUtf8();
            if (e.meal != mealNow) {
                press(Qt::Key(Qt::Key_1 + e.meal), Qt::ControlModifier);
                QCOMPARE(m_program->registration().currentMeal, e.meal);
                mealNow = e.meal;
            }
            QVERIFY2(focus() == searchBox(), step.constData());
            QVERIFY2(searchBox()->selectedText() == searchBox()->text(), step.constData());
            type(e.words);
            press(Qt::Key_Return);
            QVERIFY2(focus() == foodList(), step.constData());
            const int at = indexInList(e.code);
            QVERIFY2(at >= 0, step.constData());
            for (int i = foodList()->currentRow(); i < at; ++i) {
                press(Qt::Key_Down);
                ++downs;
            }
            press(Qt::Key_Return);
            // The new row waits with its grams cell.
            QVERIFY2(focus() == grid(), step.constData());
            QCOMPARE(grid()->currentColumn(), 3);
            const int row = grid()->currentRow() + 1;
            QCOMPARE(m_program->registration().current(row).code.toString(), e.code);

            if (!e.unitLine.isEmpty()) {
                press(Qt::Key_Menu);
                QVERIFY2(focus() == unitList(), step.constData());
                while (unitList()->currentItem() && unitList()->currentItem()->text().trimmed() != e.unitLine)
                    press(Qt::Key_Down);
                press(Qt::Key_Return);
                QVERIFY(!unitList()->isVisible());
                QVERIFY2(focus() == grid(), step.constData());
                QCOMPARE(grid()->currentColumn(), 1);
                type(e.count);
                press(Qt::Key_Return);
                const double grams = 200 * 1.5;
                QCOMPARE(m_program->registration().current(row).grams, float(grams));
                expectedKj += grams * kjOf(e.code) / 100;
            } else if (!e.time.isEmpty()) {
                // Tab commits the grams and goes on to the time of the same row.
                type(e.grams);
                press(Qt::Key_Tab);
                QCOMPARE(m_program->registration().current(row).grams, e.grams.toFloat());
                QCOMPARE(grid()->currentRow(), row - 1);
                QCOMPARE(grid()->currentColumn(), 4);
                type(e.time);
                press(Qt::Key_Return);
                QCOMPARE(m_program->registration().current(row).timeText.toString(), e.time);
                expectedKj += e.grams.toDouble() * kjOf(e.code) / 100;
            } else {
                type(e.grams);
                press(Qt::Key_Return);
                QCOMPARE(m_program->registration().current(row).grams, e.grams.toFloat());
                expectedKj += e.grams.toDouble() * kjOf(e.code) / 100;
            }
            QTRY_VERIFY2(focus() == searchBox(), step.constData());
        }
        // The totals of the day as computed by hand from the table.
        QVERIFY(qAbs(double(m_program->totals().daySum[0][EnergyKj]) - expectedKj) < 0.5);
        const Registration& reg = m_program->registration();
        QCOMPARE(reg.usedEnd(0, 0), 6);
        QCOMPARE(reg.usedEnd(0, 2), 6);
        // The rows added after a timed row keep its time.
        QCOMPARE(reg.at(0, 2, 5).timeText.toString(), u"18.15"_s);

        // Saved with its key (Ctrl+S stays the name search).
        const QString name = m_folder->filePath(u"dag.diet"_s);
        m_dialogs->fileNames = {name};
        press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(QFile::exists(name));
        QVERIFY(!reg.modified);
        const int after = m_keys;

        // Read back from the file: the same rows and totals.
        m_dialogs->answers = {};
        press(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(m_program->totals().daySum[0][EnergyKj], 0.0f);
        m_dialogs->fileNames = {name};
        press(Qt::Key_O, Qt::ControlModifier);
        QVERIFY(qAbs(double(m_program->totals().daySum[0][EnergyKj]) - expectedKj) < 0.5);
        QCOMPARE(m_program->registration().at(0, 1, 4).grams, 300.0f);
        QCOMPARE(m_program->registration().at(0, 1, 4).unit.toString(), u"glas"_s);
        QCOMPARE(m_program->registration().at(0, 3, 1).timeText.toString(), u"15"_s);
        QVERIFY(m_dialogs->messages.isEmpty());

        const Before before = keysBefore();
        qInfo("Keystrokes for the day of %d foods over 4 meals: %d now (%d of them Down to the food meant); "
              "%d before (%d Down; %d keys for each change of meal), plus %d steps that needed the mouse",
              int(day().size()), after, downs, before.keys, before.downs, before.mealChange,
              before.mouseSteps);
        QVERIFY(after < before.keys);
    }

    // Tab, Shift+Tab and a click elsewhere commit an edited cell as an
    // arrow key does: the totals hold what the cell shows, and the next
    // refresh keeps it.
    void leavingAnEditedCellCommitsIt_data()
    {
        QTest::addColumn<int>("how"); // 0 Tab, 1 Shift+Tab, 2 click on another row, 3 meal key
        QTest::newRow("Tab") << 0;
        QTest::newRow("Shift+Tab") << 1;
        QTest::newRow("click on another row") << 2;
        QTest::newRow("meal changed by its key") << 3;
    }
    void leavingAnEditedCellCommitsIt()
    {
        QFETCH(int, how);
        m_window->mealGridController()->addCatalogueItem(u"Banan{1_28}100@port"_s);
        m_window->mealGridController()->addCatalogueItem(u"Gurka{1_24}100@port"_s);
        grid()->setFocus();
        grid()->setCurrentCell(0, 3);
        QTest::keyClick(grid(), '2');
        QWidget* editor = focus();
        QVERIFY(editor && editor != grid());
        QTest::keyClicks(editor, u"50"_s);
        switch (how) {
        case 0:
            QTest::keyClick(editor, Qt::Key_Tab);
            break;
        case 1:
            QTest::keyClick(editor, Qt::Key_Backtab, Qt::ShiftModifier);
            break;
        case 2: {
            const QRect cell = grid()->visualItemRect(grid()->item(1, 3));
            QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cell.center());
            break;
        }
        default:
            QTest::keyClick(editor, Qt::Key_2, Qt::ControlModifier);
            QCOMPARE(m_program->registration().currentMeal, 1);
            break;
        }
        const Registration& reg = m_program->registration();
        QCOMPARE(reg.at(0, 0, 1).grams, 250.0f);
        QCOMPARE(reg.at(0, 0, 2).grams, 100.0f); // the row clicked is untouched
        QVERIFY(qAbs(double(m_program->totals().daySum[0][EnergyKj]) - (1000 + 50)) < 0.01);
        m_program->recalculateAll();
        if (how != 3)
            QCOMPARE(grid()->item(0, 3)->text(), u"250"_s);
        QVERIFY(reg.modified);
    }

    // A cell opened and left unchanged keeps its amount: the count shown is rounded.
    void leavingAnUntouchedCellChangesNothing()
    {
        m_window->mealGridController()->addCatalogueItem(u"Mjölk fett 3%{1_18}100@port"_s);
        m_program->registration().editCurrent(1).grams = 333;
        m_program->recalculateAll();
        grid()->setFocus();
        grid()->setCurrentCell(0, 1);
        QTest::keyClick(grid(), Qt::Key_F2); // the item views' key that opens the editor with the text shown
        QWidget* editor = focus();
        QVERIFY(editor && editor != grid());
        QTest::keyClick(editor, Qt::Key_Tab);
        QCOMPARE(m_program->registration().at(0, 0, 1).grams, 333.0f);
    }

    // Letters typed in the grid start the delayed search; Enter in the
    // search box comes first and the user moves on to the second hit: the
    // timer must not search again and put the selection back.
    void enterStopsTheDelayedSearch()
    {
        m_window->mealGridController()->addCatalogueItem(u"Banan{1_28}100@port"_s);
        grid()->setFocus();
        grid()->setCurrentCell(0, 3);
        QTest::keyClick(grid(), 'p');
        auto* timer = m_window->findChild<QTimer*>(u"Timer1"_s);
        QVERIFY(timer->isActive());
        QCOMPARE(focus(), static_cast<QWidget*>(searchBox()));
        QTest::keyClicks(searchBox(), u"otatis"_s);
        QTest::keyClick(searchBox(), Qt::Key_Return);
        QVERIFY(!timer->isActive());
        QTest::keyClick(foodList(), Qt::Key_Down);
        const int chosen = foodList()->currentRow();
        QCOMPARE(chosen, 1);
        QTest::qWait(600);
        QCOMPARE(foodList()->currentRow(), chosen);
        QCOMPARE(m_program->foodSearch().currentRow(), chosen);
    }

    void keysAreShownWhereTheUserLooks()
    {
        // After start the search box has the focus, its "Sök" selected to be typed over.
        QTRY_COMPARE(focus(), static_cast<QWidget*>(searchBox()));
        QCOMPARE(searchBox()->selectedText(), u"Sök"_s);
        auto* keys = m_window->findChild<KeyboardCommands*>(u"KeyboardCommands"_s);
        QVERIFY(keys);
        QCOMPARE(keys->mealAction(3)->shortcut(), QKeySequence(u"Ctrl+4"_s));
        QVERIFY(m_window->findChild<QToolButton*>(u"SpeedButton4"_s)->toolTip().contains(u"Ctrl+4"_s));
        QVERIFY(m_window->findChild<QComboBox*>(u"ComboBox1"_s)->toolTip().contains(u"Ctrl+PgDown"_s));
        QCOMPARE(m_window->menuAction(u"Spara Beräkning"_s)->shortcut(), QKeySequence(u"Ctrl+Shift+S"_s));
        QCOMPARE(m_window->menuAction(u"Ny beräkning"_s)->shortcut(), QKeySequence(u"Ctrl+N"_s));
        QCOMPARE(m_window->menuAction(u"Hämta beräkning"_s)->shortcut(), QKeySequence(u"Ctrl+O"_s));
        QCOMPARE(keys->quitAction()->shortcut(), QKeySequence(u"Ctrl+Q"_s));
        QCOMPARE(keys->viewMenu()->title(), u"Visa"_s);

        // Days and views by key; Ctrl+S stays the name search.
        searchBox()->setFocus();
        QTest::keyClick(focus(), Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(m_program->registration().currentDay, 1);
        QTest::keyClick(focus(), Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(m_program->registration().currentDay, 2);
        QTest::keyClick(focus(), Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(m_program->registration().currentDay, 1);
        QCOMPARE(m_window->findChild<QComboBox*>(u"ComboBox1"_s)->currentIndex(), 1);
        QTest::keyClick(focus(), Qt::Key_F7);
        QCOMPARE(m_program->viewMode, ViewMode::Day);
        QTest::keyClick(focus(), Qt::Key_F8);
        QCOMPARE(m_program->viewMode, ViewMode::Days);
        QTest::keyClick(focus(), Qt::Key_F6);
        QCOMPARE(m_program->viewMode, ViewMode::Meal);
        m_dialogs->inputs = {std::nullopt};
        QTest::keyClick(focus(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(m_dialogs->inputPrompts.size(), 1);

        // While the day is one meal, only the first meal key answers.
        m_program->setSplitIntoMeals(false);
        QTest::keyClick(focus(), Qt::Key_3, Qt::ControlModifier);
        QCOMPARE(m_program->registration().currentMeal, 0);
        emit keys->viewMenu()->aboutToShow();
        QCOMPARE(keys->mealAction(0)->text(), u"Hela dagen"_s);
        QVERIFY(!keys->mealAction(2)->isEnabled());
        m_program->setSplitIntoMeals(true);
    }

    void unitListByShiftF10AndEscape()
    {
        m_window->mealGridController()->addCatalogueItem(u"Mjölk fett 3%{1_18}100@port"_s);
        grid()->setFocus();
        QTest::keyClick(grid(), Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(unitList()->isVisible());
        QCOMPARE(focus(), static_cast<QWidget*>(unitList()));
        QCOMPARE(unitList()->currentItem()->text(), u"200 g/glas"_s);
        QTest::keyClick(unitList(), Qt::Key_Escape);
        QVERIFY(!unitList()->isVisible());
        QCOMPARE(focus(), static_cast<QWidget*>(grid()));
        QCOMPARE(m_program->registration().at(0, 0, 1).grams, 100.0f);
        // The name line closes the list as a click on it does.
        QTest::keyClick(grid(), Qt::Key_Menu);
        QTest::keyClick(unitList(), Qt::Key_Up);
        QTest::keyClick(unitList(), Qt::Key_Return);
        QVERIFY(!unitList()->isVisible());
    }

    void searchWithoutHitKeepsTheWordSelected()
    {
        searchBox()->setFocus();
        searchBox()->selectAll();
        QTest::keyClicks(searchBox(), u"qwerty"_s);
        QTest::keyClick(searchBox(), Qt::Key_Return);
        QCOMPARE(searchBox()->text(), u"qwerty"_s);
        QCOMPARE(searchBox()->selectedText(), u"qwerty"_s);
        QCOMPARE(focus(), static_cast<QWidget*>(searchBox()));
        // Escape in the list gives the box back with its word selected.
        QTest::keyClicks(searchBox(), u"banan"_s);
        QTest::keyClick(searchBox(), Qt::Key_Return);
        QCOMPARE(focus(), static_cast<QWidget*>(foodList()));
        QTest::keyClick(foodList(), Qt::Key_Escape);
        QCOMPARE(focus(), static_cast<QWidget*>(searchBox()));
        QCOMPARE(searchBox()->selectedText(), u"banan"_s);
    }

    // Qt's own texts (message-box buttons, file dialogs) follow the
    // program's language.
    void qtTextsInSwedish()
    {
        QVERIFY2(QtTranslations::install(u"sv"_s), qPrintable(QtTranslations::folder()));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), u"&Ja"_s);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Avbryt"_s);
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Files of type:"), u"Filer av typen:"_s);
        QCOMPARE(QCoreApplication::translate("QLineEdit", "Select All"), u"Markera alla"_s);
        QVERIFY(QtTranslations::install(u"en"_s));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), u"&Yes"_s);
        QCOMPARE(QtTranslations::languageOfCountry(u'D'), u"da"_s);
        QCOMPARE(QtTranslations::languageOfCountry(u'X'), u"sv"_s);
    }
};

QTEST_MAIN(TestKeyboardEntry)
#include "tst_keyboard_entry.moc"
