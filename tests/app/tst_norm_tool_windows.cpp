#include "MainWindowStart.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "diabetes/KetogenicWindow.h"
#include "files/FileCommands.h"
#include "files/RegistrationFiles.h"
#include "norms/ActivitiesWindow.h"
#include "norms/ActivityTableWindow.h"
#include "norms/HarrisWindow.h"
#include "norms/NormTable.h"
#include "norms/NormToolWindows.h"
#include "norms/NormTools.h"
#include "norms/OwnEnergyNormWindow.h"
#include "norms/PerKgNormWindow.h"
#include "norms/PersonalNormWindow.h"
#include "program/MainWindow.h"
#include "program/Program.h"
#include "registration/MealEditor.h"
#include "registration/MealGridText.h"
#include "views/BarChartWidget.h"
#include "views/ResultPanel.h"

#include <QAction>
#include <QChart>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlTableModel>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;

// The norm tools as a user reaches them: from the menu "Normer" to the bars.
class TestNormToolWindows : public QObject
{
    Q_OBJECT

    TestFolder m_folder;
    ScriptedDialogs m_dialogs;
    std::unique_ptr<Program> m_program;
    std::unique_ptr<MainWindow> m_window;

    float energyBar() const
    {
        const auto& chart = m_window->resultPanel()->bars()->chart();
        return chart.bars.empty() ? -1.0f : chart.bars[0].total();
    }

private slots:
    void init()
    {
        m_folder.write(u"nvval.txt"_s, "15\r\n16\r\n19\r\n20\r\n21\r\n");
        QVERIFY(MainWindowStart::start(m_folder.path(), m_dialogs, m_program, m_window));
        QVERIFY(MainWindowStart::addFood(*m_program, u"Banan{5_53}"_s, 1, u"500"_s));
        m_dialogs.clear();
    }
    void cleanup() { MainWindowStart::stop(m_program, m_window); }

    void harrisFromMenuToBars()
    {
        const float before = energyBar();
        QVERIFY(before > 0);
        m_window->menuAction(u"Harris Benedict energy estimation"_s)->trigger();
        HarrisWindow* w = m_window->normTools()->harris();
        QTRY_VERIFY(w->isVisible());
        QTableWidget* grid = w->findChild<QTableWidget*>(u"StringGrid1"_s);
        const QStringList values = {u"40"_s, u"60"_s, u"165"_s, u"1.3"_s};
        for (int r = 0; r < 4; ++r)
            grid->item(r, 1)->setText(values[r]);
        QCOMPARE(w->result()->text(), u"1742"_s);
        QCOMPARE(w->findChild<QLineEdit*>(u"EditBMI"_s)->text(), u"BMI 22.0"_s);
        QTest::mouseClick(w->findChild<QPushButton*>(u"ButtonOK"_s), Qt::LeftButton);
        QVERIFY(!w->isVisible());
        QCOMPARE(m_program->norm.kind, u"harrisnorm"_s);
        // The same intake against a smaller energy requirement: a longer bar.
        const float after = energyBar();
        const float standardKj =
            m_program->tables().findByCode(u"normer2023"_s, u"18"_s)->nutrients[Nutrient::EnergyKj];
        QCOMPARE(qRound(after * 10), qRound(before * standardKj / float(1742 * 4.184) * 10));
        QVERIFY(
            m_window->windowTitle().contains(u"Norm: Harris Benedict, Kvinna  40 år 1742 kcal per dag"_s));
        QVERIFY(w->findChild<QLabel*>(u"LabelBasis"_s)->text().contains(u"Harris JA, Benedict FG"_s));
    }

    // A registration opened while the tool is shown brings its inputs there.
    void openedRegistrationShown()
    {
        m_window->menuAction(u"Harris Benedict energy estimation"_s)->trigger();
        HarrisWindow* w = m_window->normTools()->harris();
        QTableWidget* grid = w->grid();
        const QStringList values = {u"40"_s, u"60"_s, u"165"_s, u"1.3"_s};
        for (int r = 0; r < 4; ++r)
            grid->item(r, 1)->setText(values[r]);
        w->accept();
        w->show();
        RegistrationFiles& files = m_window->fileCommands()->files();
        QVERIFY(files.save(m_folder.filePath(u"h.diet"_s)));
        grid->item(1, 1)->setText(u"90"_s);
        QVERIFY(files.openByName(m_folder.filePath(u"h.diet"_s)));
        QCOMPARE(grid->item(1, 1)->text(), u"60"_s);
        QCOMPARE(w->result()->text(), u"1742"_s);
    }

    void activitiesAndTheirTable()
    {
        m_window->menuAction(u"Aktiviteter"_s)->trigger();
        ActivitiesWindow* w = m_window->normTools()->activities();
        QTRY_VERIFY(w->isVisible());
        QVERIFY(w->picker()->count() > 100); // the shipped activities
        QCOMPARE(w->groups()->itemText(0), u" Alla grupper"_s);
        w->picker()->setCurrentRow(0);
        const QString chosen = w->picker()->currentItem()->text();
        QTest::mouseClick(w->findChild<QPushButton*>(u"ButtonOK"_s), Qt::LeftButton);
        QCOMPARE(w->kcalGrid()->item(0, 0)->text(), chosen);
        QCOMPARE(w->kcalGrid()->item(0, 2)->text(), u"30"_s);
        QCOMPARE(m_program->norm.kind, u"aktivnorm"_s);
        QCOMPARE(w->chart()->series().size(), 1);
        // Only the minutes can be changed.
        w->kcalGrid()->item(0, 1)->setText(u"9"_s);
        QCOMPARE(m_dialogs.messages, QStringList{u"Du kan inte ändra i denna kolumn"_s});
        QVERIFY(w->kcalGrid()->item(0, 1)->text() != u"9"_s);
        w->kcalGrid()->item(0, 2)->setText(u"90"_s);
        QCOMPARE(m_program->norm.active[Nutrient::EnergyKcal],
                 float(m_window->normTools()->tools().activities.expenditure()));
        // The table editor: the word from the settings, then "Spara" rewrites "aktiv.txt".
        ActivityTableWindow* t = w->tableWindow();
        QTest::mouseClick(w->findChild<QPushButton*>(u"Aktivitetstabell1"_s), Qt::LeftButton);
        QVERIFY(t->isVisible());
        QVERIFY(!t->editable());
        m_dialogs.clear();
        m_dialogs.inputs = {u"korvban"_s};
        QTest::mouseClick(t->findChild<QPushButton*>(u"ButtonAndra"_s), Qt::LeftButton);
        QVERIFY(t->editable());
        QCOMPARE(m_dialogs.inputPrompts, QStringList{u"Ange lösenord|LÖSENORD"_s});
        const int count = int(m_window->normTools()->tools().activities.table.activities().size());
        t->grid()->setItem(count, 0, new QTableWidgetItem(u"Innebandy"_s));
        t->grid()->setItem(count, 1, new QTableWidgetItem(u"8"_s));
        t->grid()->setItem(count, 2, new QTableWidgetItem(u"Sport"_s));
        QTest::mouseClick(t->findChild<QPushButton*>(u"ButtonSpara"_s), Qt::LeftButton);
        QCOMPARE(m_dialogs.messages.last(), u"Aktivitetslistan sparad"_s);
        QCOMPARE(int(m_window->normTools()->tools().activities.table.activities().size()), count + 1);
        QVERIFY(!w->picker()->findItems(u"Innebandy (8)"_s, Qt::MatchExactly).isEmpty());
    }

    void perKgWindow()
    {
        m_window->menuAction(u"Per kg kroppsvikt"_s)->trigger();
        PerKgNormWindow* w = m_window->normTools()->perKg();
        QTRY_VERIFY(w->isVisible());
        QCOMPARE(w->model()->rowCount(), 15); // the shipped per-kg norms
        QCOMPARE(w->activateButton()->text(), u"Aktivera vald norm."_s);
        w->chooseRow(0);
        QVERIFY(w->activateButton()->text().startsWith(u"Aktivera norm: "_s));
        QTest::mouseClick(w->activateButton(), Qt::LeftButton);
        QCOMPARE(m_program->norm.kind, u"kgkroppsviktnorm"_s);
        QVERIFY(m_program->norm.caption.startsWith(u"Norm per kg kroppsvikt: "_s));
    }

    // A per-kg norm is chosen by a double-click on its row or by Enter on it;
    // "Aktivera" before that refuses and leaves the norm.
    void perKgChosenByMouseAndKeyboard_data()
    {
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("double-click") << false;
        QTest::newRow("Enter") << true;
    }
    void perKgChosenByMouseAndKeyboard()
    {
        QFETCH(bool, byEnter);
        m_window->menuAction(u"Per kg kroppsvikt"_s)->trigger();
        PerKgNormWindow* w = m_window->normTools()->perKg();
        QTRY_VERIFY(w->isVisible());
        const Norm before = m_program->norm;
        QTest::mouseClick(w->activateButton(), Qt::LeftButton);
        QCOMPARE(m_dialogs.messages.value(0), u"Dubbelklicka först på den norm du vill använda."_s);
        QCOMPARE(m_program->norm.kind, before.kind);
        QCOMPARE(m_program->norm.active, before.active);

        QTableView* table = w->table();
        const QModelIndex cell = w->model()->index(2, 1);
        const QString name = cell.data().toString();
        if (byEnter) {
            table->setFocus();
            table->setCurrentIndex(cell);
            QTest::keyClick(table, Qt::Key_Return);
        } else {
            const QPoint at = table->visualRect(cell).center();
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
        }
        QTRY_COMPARE(w->activateButton()->text(), u"Aktivera norm: "_s + name);
        m_dialogs.clear();
        QTest::mouseClick(w->activateButton(), Qt::LeftButton);
        QCOMPARE(m_program->norm.kind, u"kgkroppsviktnorm"_s);
        QVERIFY(m_program->norm.caption.contains(name));
    }

    // "Ange själv önskad energiförbrukning", then "OK" at once: the proposal
    // of 2180 kcal was computed when the window opened.
    void ownEnergyNormOkAtOnce()
    {
        m_window->menuAction(u"Ange själv önskad energiförbrukning"_s)->trigger();
        OwnEnergyNormWindow* w = m_window->normTools()->own();
        QTRY_VERIFY(w->isVisible());
        QTest::mouseClick(w->findChild<QPushButton*>(u"ButtonOK"_s), Qt::LeftButton);
        QTRY_VERIFY(!w->isVisible());
        QCOMPARE(m_program->norm.kind, u"egennorm"_s);
        QCOMPARE(m_program->norm.active[Nutrient::EnergyKcal], 2180.0f);
        QVERIFY(m_program->norm.active[Nutrient::Protein] > 50.0f);
        QVERIFY(m_window->windowTitle().contains(u"2180 kcal/dag"_s));
    }

    // Karin's personal norm typed in its window, then "Ny beräkning" for
    // Erik: the title shows the start-up norm and the window Erik's empty inputs.
    void newCalculationShowsTheNextClient()
    {
        m_window->menuAction(u"Personlig norm, BMI"_s)->trigger();
        PersonalNormWindow* w = m_window->normTools()->personal();
        QTRY_VERIFY(w->isVisible());
        for (const auto& [name, text] : {std::pair{u"editage"_s, u"52"_s}, std::pair{u"Editkg"_s, u"78"_s},
                                         std::pair{u"EditLangd"_s, u"164"_s}})
            QTest::keyClicks(w->findChild<QLineEdit*>(name), text);
        QTest::mouseClick(w->findChild<QPushButton*>(u"ButtonOK"_s), Qt::LeftButton);
        QCOMPARE(m_program->norm.kind, u"personnorm"_s);
        QVERIFY(m_window->windowTitle().contains(u"Kvinna 52 år, 78 kg."_s));

        m_window->menuAction(u"Personlig norm, BMI"_s)->trigger();
        QTRY_VERIFY(w->isVisible());
        m_dialogs.answers = {Dialogs::Answer::No};
        m_window->menuAction(u"Ny beräkning"_s)->trigger();
        Norm standard;
        NormTable::chooseStartUpNorm(m_program->tables(), m_program->normEdition(), standard);
        QTRY_VERIFY(m_window->windowTitle().contains(standard.caption));
        QVERIFY(!m_window->windowTitle().contains(u"Kvinna 52"_s));
        for (const QString& name : {u"editage"_s, u"Editkg"_s, u"EditLangd"_s})
            QCOMPARE(w->findChild<QLineEdit*>(name)->text(), QString());
    }

    void ketogenicHidden()
    {
        for (const QString& name : {u"Ketogenkost1"_s, u"ketogen"_s}) {
            QAction* a = m_window->findChild<QAction*>(name);
            QVERIFY(a);
            QVERIFY(!a->isVisible());
        }
        m_window->findChild<QAction*>(u"ketogen"_s)->trigger();
        KetogenicWindow* w = m_window->normTools()->ketogenic();
        QTRY_VERIFY(w->isVisible());
        w->close();
        QCOMPARE(m_dialogs.messages.last(), u"När du räknat på ketogen kost bör du kolla måltidsfördelningen "
                                            u"under Arkiv/Inställningar, de kan "
                                            u"ha ändrats."_s);
    }
};

QTEST_MAIN(TestNormToolWindows)
#include "tst_norm_tool_windows.moc"
