#include "FoodFixture.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "catalogue/FoodList.h"
#include "catalogue/FoodListMenu.h"
#include "catalogue/FoodSearchPanel.h"
#include "program/MainWindow.h"
#include "program/Program.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace Qt::StringLiterals;
using FoodFixture::Food;

// The food-search side of the main window driven with the keyboard and mouse,
// the way a user finds a food.
class TestFoodSearchWindow : public QObject
{
    Q_OBJECT

    struct Session {
        TestFolder folder;
        ScriptedDialogs dialogs;
        std::unique_ptr<Program> program;
        std::unique_ptr<MainWindow> window;

        template <typename W> W* find(const QString& name) const { return window->findChild<W*>(name); }
        QListWidget* list() const { return find<QListWidget>(u"ListBoxLivs"_s); }
        QLineEdit* edit() const { return find<QLineEdit>(u"Edit1"_s); }
        QStringList texts() const
        {
            QStringList out;
            for (int i = 0; i < list()->count(); ++i)
                out.append(list()->item(i)->text());
            return out;
        }
    };

    static std::unique_ptr<Session> open(bool fixture)
    {
        auto s = std::make_unique<Session>();
        if (fixture && !FoodFixture::editDatabase(s->folder.path(), [](TableStore& t) {
                for (const QString& name : {u"livtab100"_s, u"fabrikant"_s, u"egna"_s, u"dabas"_s})
                    FoodFixture::clear(t, name);
                return FoodFixture::addFoods(t, u"livtab100"_s,
                                             {Food{u"1_1"_s, u"Banan"_s, u"Frukt"_s},
                                              Food{u"1_2"_s, u"Filmjölk"_s, u"Mjölkprodukter"_s},
                                              Food{u"1_3"_s, u"Mjölk 3%"_s, u"Mjölkprodukter"_s},
                                              Food{u"1_4"_s, u"Lax"_s, u"Fisk"_s}}) &&
                       FoodFixture::addFoods(t, u"fabrikant"_s, {Food{u"F1"_s, u"Mjölkdryck"_s}}) &&
                       FoodFixture::addFoods(t, u"dabas"_s,
                                             {Food{u"dab1"_s, u"Mjölk /ARLA"_s, u"ARLA"_s},
                                              Food{u"dab2"_s, u"Ost /FJÄLL"_s, u"FJÄLL"_s}});
            }))
            return nullptr;
        s->program = std::make_unique<Program>(s->folder.path(), s->dialogs);
        if (!s->program->startUp())
            return nullptr;
        s->window = std::make_unique<MainWindow>(*s->program);
        s->program->completeStartUp();
        s->window->showStartUpState();
        s->window->show();
        if (!QTest::qWaitForWindowExposed(s->window.get()))
            return nullptr;
        return s;
    }

    // A click on a check box's indicator (a stretched box is not checkable at its centre).
    static void tick(QCheckBox* box)
    {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    }

    static void search(Session& s, const QString& text)
    {
        s.edit()->setFocus();
        s.edit()->selectAll();
        // Letters outside ASCII (å, ä, ö) go in as key events carrying their text.
        for (const QChar c : text) {
            if (c.unicode() < 128)
                QTest::keyClick(s.edit(), char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, s.edit(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        QCOMPARE(s.edit()->text(), text);
        QTest::keyClick(s.edit(), Qt::Key_Return);
    }

private slots:
    void mjolkOnTheShippedTemplate()
    {
        auto s = open(false);
        QVERIFY(s);
        search(*s, u"mjölk"_s);
        const QStringList v = s->texts();
        // The headings, in the section order of the name search.
        const QStringList headings{SectionHeading::manufacturers().text, SectionHeading::own().text,
                                   SectionHeading::commercialOff().text, SectionHeading::ownRecipes().text,
                                   SectionHeading::generalRecipes().text};
        qsizetype at = -1;
        for (const QString& h : headings) {
            const qsizetype next = v.indexOf(h);
            QVERIFY2(next > at, qPrintable(h));
            at = next;
        }
        const qsizetype fab = v.indexOf(headings.first());
        QCOMPARE(s->list()->item(int(fab))->data(Qt::UserRole).toString(), u" --- FABRIKANTER ---"_s);
        // The national foods first: those starting with MJÖLK, then those containing it.
        bool containsOnly = false;
        for (qsizetype i = 0; i < fab; ++i) {
            const QString name = v[i].toUpper();
            QVERIFY(name.contains(u"MJÖLK"_s));
            if (!name.startsWith(u"MJÖLK"_s))
                containsOnly = true;
            else
                QVERIFY2(!containsOnly, "a prefix match after a contains match");
            QVERIFY(s->list()->item(int(i))->data(Qt::UserRole).toString().startsWith(v[i] + u'{'));
        }
        if (v.last() == u"Ingen träff på  MJÖLK"_s) {
            QTRY_VERIFY(s->edit()->hasFocus());
            QCOMPARE(s->edit()->selectedText(), u"mjölk"_s);
        } else {
            QCOMPARE(s->list()->currentRow(), 0);
            QTRY_VERIFY(s->list()->hasFocus());
        }
    }

    void findAndChooseWithTheKeyboard()
    {
        auto s = open(true);
        QVERIFY(s);
        QCOMPARE(s->texts().first(), u"Banan"_s); // the start-up search
        QCOMPARE(s->find<QComboBox>(u"ComboBoxSLVgrupp"_s)->itemText(0), u" Livsmedelsgrupper"_s);
        search(*s, u"mjölk"_s);
        QCOMPARE(s->texts().mid(0, 4), (QStringList{u"Mjölk 3%"_s, u"Filmjölk"_s,
                                                    SectionHeading::manufacturers().text, u"Mjölkdryck"_s}));
        QTRY_VERIFY(s->list()->hasFocus());
        QSignalSpy chosen(s->window->searchPanel(), &FoodSearchPanel::foodChosen);
        QTest::keyClick(s->list(), Qt::Key_Down);
        QTest::keyClick(s->list(), Qt::Key_Return);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().first().toString(), u"Filmjölk{1_2}100@port"_s);
        const QRect r = s->list()->visualItemRect(s->list()->item(0));
        QTest::mouseClick(s->list()->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(s->list()->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(chosen.size(), 2);
        QCOMPARE(chosen.last().first().toString(), u"Mjölk 3%{1_3}100@port"_s);
        QTest::keyClick(s->list(), Qt::Key_Escape);
        QTRY_VERIFY(s->edit()->hasFocus());

        search(*s, u"m"_s);
        QCOMPARE(s->dialogs.messages, QStringList{u"Minst två tecken behövs för att söka"_s});
        search(*s, u"qqq"_s);
        QCOMPARE(s->texts().last(), u"Ingen träff på  QQQ"_s);
        // The word stays, selected, so that it is corrected or typed over.
        QCOMPARE(s->edit()->text(), u"qqq"_s);
        QCOMPARE(s->edit()->selectedText(), u"qqq"_s);
        QVERIFY(s->edit()->hasFocus());
    }

    void gridLettersSearchAfterAPause()
    {
        auto s = open(true);
        QVERIFY(s);
        s->window->searchPanel()->startDelayedSearch(u"la"_s);
        QCOMPARE(s->edit()->text(), u"la"_s);
        QVERIFY(s->window->findChild<QTimer*>(u"Timer1"_s)->isActive());
        QCOMPARE(s->texts().first(), u"Banan"_s);
        QTRY_COMPARE(s->texts().first(), u"Lax"_s);
    }

    void ctrlSAsksForAWord()
    {
        auto s = open(true);
        QVERIFY(s);
        s->dialogs.inputs = {u"lax"_s};
        QTest::keySequence(s->window.get(), QKeySequence(u"Ctrl+S"_s));
        QCOMPARE(s->dialogs.inputPrompts.size(), 1);
        QCOMPARE(s->texts().first(), u"Lax"_s);
    }

    void groupsSwitchesAndDabas()
    {
        auto s = open(true);
        QVERIFY(s);
        auto* groups = s->find<QComboBox>(u"ComboBoxSLVgrupp"_s);
        const int fish = groups->findText(u"Fisk"_s);
        QVERIFY(fish > 0);
        groups->activated(fish); // as the user's choice in the drop-down
        QCOMPARE(s->texts(), QStringList{u"Lax"_s});
        QCOMPARE(s->edit()->text(), QString());

        s->edit()->setText(u"mjölk"_s);
        tick(s->find<QCheckBox>(u"CheckBoxSvensk"_s));
        QVERIFY(!s->program->filters().swedish);
        QCOMPARE(s->texts().mid(0, 2), (QStringList{SectionHeading::manufacturers().text, u"Mjölkdryck"_s}));
        QCOMPARE(groups->currentIndex(), 0);

        s->dialogs.answers = {Dialogs::Answer::Yes};
        s->window->searchPanel()->popupMenu()->prepare(0);
        s->window->searchPanel()->popupMenu()->discontinued()->trigger();
        QCOMPARE(s->dialogs.questions, QStringList{u"Visa också artiklar som UTGÅTT"_s});
        QVERIFY(s->program->filters().showDiscontinued);

        s->edit()->setText(u"mjölk"_s);
        QTest::keyClick(s->edit(), Qt::Key_Return);
        auto* dabas = s->find<QCheckBox>(u"CheckBoxDabas"_s);
        auto* companies = s->find<QComboBox>(u"ComboBoxDabas"_s);
        QVERIFY(companies->isHidden());
        tick(dabas);
        QVERIFY(dabas->isChecked());
        QCOMPARE(s->dialogs.messages.size(), 1);
        QVERIFY(s->dialogs.messages.last().startsWith(u"OBS! Dabas-produkter"_s));
        QTRY_VERIFY(s->program->catalogue().commercialLoaded());
        QTRY_VERIFY(companies->isVisible());
        QCOMPARE(companies->itemText(0), u"  Select company"_s);
        QVERIFY(s->texts().contains(u"Mjölk /ARLA"_s));
        companies->activated(companies->findText(u"FJÄLL"_s));
        QVERIFY(s->texts().contains(u"Ost /FJÄLL"_s));
        QVERIFY(!s->texts().contains(u"Mjölk /ARLA"_s));
    }

    void favouritesAndRecentButtons()
    {
        auto s = open(true);
        QVERIFY(s);
        search(*s, u"lax"_s);
        FoodListMenu* menu = s->window->searchPanel()->popupMenu();
        menu->prepare(0);
        QVERIFY(!menu->removeFavourite()->isVisible());
        menu->addFavourite()->trigger();
        QTest::mouseClick(s->find<QPushButton>(u"ButtonFavoriter"_s), Qt::LeftButton);
        QCOMPARE(s->texts(), QStringList{u"Lax"_s});
        menu->prepare(0);
        QVERIFY(menu->removeFavourite()->isVisible());
        menu->removeFavourite()->trigger();
        QCOMPARE(s->list()->count(), 0);

        s->program->recordFoodAdded(u"Banan"_s, u"Banan{1_1}100@port"_s, 1);
        QTest::mouseClick(s->find<QPushButton>(u"ButtonSenaste"_s), Qt::LeftButton);
        QCOMPARE(s->texts(), QStringList{u"Banan"_s});
        QTRY_VERIFY(s->list()->hasFocus());
    }

    void recentFilesListWithClose()
    {
        auto s = open(true);
        QVERIFY(s);
        s->program->userLists().recentFiles.noteSaved(u"/tmp/a.diet"_s);
        auto* files = s->find<QListWidget>(u"ListBoxTidigareFiler"_s);
        auto* close = s->find<QPushButton>(u"ButtonClose"_s);
        s->window->menuAction(u"Tidigare beräkningar"_s)->trigger();
        QVERIFY(files->isVisible() && close->isVisible());
        QCOMPARE(files->item(0)->text(), QString(88, u' ') + u"CLOSE"_s);
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(files->isHidden() && close->isHidden());
        s->window->menuAction(u"Tidigare beräkningar"_s)->trigger();
        // The chosen entry is opened as "Hämta beräkning" would: a file that
        // is gone is said so and dropped from the list.
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                          files->visualItemRect(files->item(1)).center());
        QVERIFY2(s->dialogs.messages.join(u'|').contains(u"a.diet"_s),
                 qPrintable(s->dialogs.messages.join(u'|')));
        QVERIFY(files->isHidden());
    }
};

QTEST_MAIN(TestFoodSearchWindow)
#include "tst_food_search_window.moc"
