#include "MainWindowStart.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "norms/NormTableWindow.h"
#include "norms/NormToolWindows.h"
#include "norms/PersonalNormWindow.h"
#include "program/MainWindow.h"
#include "program/Program.h"
#include "settings/SettingsWindow.h"
#include "tables/TableLayout.h"
#include "text/TextFile.h"
#include "views/BarChartWidget.h"
#include "views/ResultPanel.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlTableModel>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

// The two editions of the norms as a dietitian meets them: the setting in the
// settings window, the rows of the norm window, the age groups of the
// personal norm, a norm without energy, and a saved registration's norm.
class TestNormEditionWindows : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestFolder> m_folder;
    ScriptedDialogs m_dialogs;
    std::unique_ptr<Program> m_program;
    std::unique_ptr<MainWindow> m_window;

    SettingsWindow* openSettings()
    {
        m_window->menuAction(u"Inställningar"_s)->trigger();
        SettingsWindow* w = m_window->settingsWindow();
        return w && QTest::qWaitFor([w] { return w->isVisible(); }) ? w : nullptr;
    }
    // Clicks the edition in the real settings window, as the user does.
    void chooseEdition(const QString& buttonName)
    {
        SettingsWindow* w = openSettings();
        QVERIFY(w);
        auto* button = w->findChild<QRadioButton*>(buttonName);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
        QTRY_VERIFY(button->isChecked());
        w->hide();
    }
    NormTableWindow* openNormWindow()
    {
        m_window->menuAction(u"Standardnormer, SNR"_s)->trigger();
        NormTableWindow* w = m_window->normWindow();
        return QTest::qWaitFor([w] { return w->isVisible(); }) ? w : nullptr;
    }
    // The grid row that shows norm `nr`, or -1.
    static int gridRow(NormTableWindow* w, int nr)
    {
        for (int r = 0; r < w->model()->rowCount(); ++r) {
            if (w->model()->data(w->model()->index(r, 0)).toInt() == nr)
                return r;
        }
        return -1;
    }
    static QString rowName(NormTableWindow* w, int nr)
    {
        return w->model()->data(w->model()->index(gridRow(w, nr), 1)).toString();
    }
    void doubleClickRow(NormTableWindow* w, int nr)
    {
        const int row = gridRow(w, nr);
        QVERIFY(row >= 0);
        QTableView* grid = w->grid();
        grid->scrollTo(w->model()->index(row, 1));
        const QRect cell = grid->visualRect(w->model()->index(row, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // The grid column of a nutrient.
    static int column(int nutrient) { return int(TableLayout::FirstNutrient) + nutrient; }
    QByteArray config() const
    {
        return TextFile::readBytes(m_folder->filePath(u"velkora.cfg"_s)).value_or(QByteArray());
    }

private slots:
    void init()
    {
        m_folder = std::make_unique<TestFolder>();
        m_dialogs.clear();
        QVERIFY(MainWindowStart::start(m_folder->path(), m_dialogs, m_program, m_window, QSize(1200, 800)));
        m_dialogs.clear();
    }
    void cleanup()
    {
        MainWindowStart::stop(m_program, m_window);
        m_folder.reset();
    }

    // A new program folder starts with NNR 2023; switching to NNR 2012 in the
    // settings window shows that edition's rows and is kept in "velkora.cfg".
    void switchingEditionsChangesTheNormWindow()
    {
        QCOMPARE(m_program->normEdition(), NormEdition::Nnr2023);
        QVERIFY(m_program->norm.caption.startsWith(u"Norm (NNR 2023): Kvinnor 25-50 år"_s));
        SettingsWindow* settings = openSettings();
        QVERIFY(settings);
        QVERIFY(settings->nnr2023()->isChecked());
        settings->hide();

        NormTableWindow* w = openNormWindow();

        QVERIFY(w);
        QCOMPARE(rowName(w, 14), u"Kvinnor 25-50 år, inaktiv"_s);
        QCOMPARE(rowName(w, 24), u"Barn 4-6 år"_s);
        QVERIFY(w->sourcesLegend()->isVisible());
        // Adult energy rests on a secondary source: marked; calcium comes from the table: not.
        const int row14 = gridRow(w, 14);
        const QModelIndex energy = w->model()->index(row14, column(Nutrient::EnergyKj));
        const QModelIndex calcium = w->model()->index(row14, column(Nutrient::Calcium));
        QVERIFY(w->model()->data(energy, Qt::BackgroundRole).isValid());
        QVERIFY(!w->model()->data(energy, Qt::ToolTipRole).toString().isEmpty());
        QVERIFY(!w->model()->data(calcium, Qt::BackgroundRole).isValid());
        // Energy not given for 15-17 years reads as missing, not as an empty 0.
        const QModelIndex teenEnergy = w->model()->index(gridRow(w, 2), column(Nutrient::EnergyKcal));
        QCOMPARE(w->model()->data(teenEnergy).toString(), u"saknas"_s);
        w->hide();

        chooseEdition(u"RadioNNR2012"_s);
        QCOMPARE(m_program->normEdition(), NormEdition::Nnr2012);
        QVERIFY(config().contains("Normtabell=NNR 2012\r\n"));
        QVERIFY(config().contains("tableWord=KORVBAN\r\n")); // the other settings are kept
        w = openNormWindow();
        QVERIFY(w);
        QCOMPARE(rowName(w, 14), u"Kvinnor 31-60 år, inaktiv"_s);
        QCOMPARE(rowName(w, 24), u"Barn 2-5 år"_s);
        QVERIFY(!w->sourcesLegend()->isVisible());
        QVERIFY(!w->model()
                     ->data(w->model()->index(gridRow(w, 14), TableLayout::FirstNutrient), Qt::BackgroundRole)
                     .isValid());
        w->hide();

        // The next start keeps the choice, without any message.
        MainWindowStart::stop(m_program, m_window);
        m_dialogs.clear();
        QVERIFY(MainWindowStart::start(m_folder->path(), m_dialogs, m_program, m_window));
        QCOMPARE(m_program->normEdition(), NormEdition::Nnr2012);
        QVERIFY(m_program->norm.caption.startsWith(u"Norm (NNR 2012): Kvinnor 31-60 år"_s));
        QVERIFY(m_dialogs.messages.isEmpty());
    }

    // The personal norm takes the row of the age group of the edition in force.
    void personalNormAgeGroups_data()
    {
        QTest::addColumn<QString>("edition"); // the radio button's object name
        QTest::addColumn<int>("sex");         // 0 woman, 1 man
        QTest::addColumn<QString>("age");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        const QString e23 = u"RadioNNR2023"_s;
        const QString e12 = u"RadioNNR2012"_s;
        QTest::newRow("2023 woman 17") << e23 << 0 << u"17"_s << 12 << u"Flickor 15-17 år"_s;
        QTest::newRow("2023 woman 18") << e23 << 0 << u"18"_s << 13 << u"Kvinnor 18-24 år, inaktiv"_s;
        QTest::newRow("2023 woman 24") << e23 << 0 << u"24"_s << 13 << u"Kvinnor 18-24 år, inaktiv"_s;
        QTest::newRow("2023 woman 25") << e23 << 0 << u"25"_s << 14 << u"Kvinnor 25-50 år, inaktiv"_s;
        QTest::newRow("2023 man 50") << e23 << 1 << u"50"_s << 4 << u"Män 25-50 år, inaktiv"_s;
        QTest::newRow("2023 man 51") << e23 << 1 << u"51"_s << 5 << u"Män 51-70 år, inaktiv"_s;
        QTest::newRow("2023 man 70") << e23 << 1 << u"70"_s << 5 << u"Män 51-70 år, inaktiv"_s;
        QTest::newRow("2023 man 71") << e23 << 1 << u"71"_s << 6 << u"Män 71 år och äldre, inaktiv"_s;
        QTest::newRow("2012 woman 18") << e12 << 0 << u"18"_s << 12 << u"Flickor 14-17 år"_s;
        QTest::newRow("2012 woman 19") << e12 << 0 << u"19"_s << 13 << u"Kvinnor 18-30 år, inaktiv"_s;
        QTest::newRow("2012 woman 30") << e12 << 0 << u"30"_s << 13 << u"Kvinnor 18-30 år, inaktiv"_s;
        QTest::newRow("2012 woman 31") << e12 << 0 << u"31"_s << 14 << u"Kvinnor 31-60 år, inaktiv"_s;
        QTest::newRow("2012 man 60") << e12 << 1 << u"60"_s << 4 << u"Män 31-60 år, inaktiv"_s;
        QTest::newRow("2012 man 61") << e12 << 1 << u"61"_s << 5 << u"Män 61-74 år, inaktiv"_s;
        QTest::newRow("2012 man 75") << e12 << 1 << u"75"_s << 5 << u"Män 61-74 år, inaktiv"_s;
        QTest::newRow("2012 man 76") << e12 << 1 << u"76"_s << 6 << u"Män 75 år och äldre, inaktiv"_s;
    }
    void personalNormAgeGroups()
    {
        QFETCH(QString, edition);
        QFETCH(int, sex);
        QFETCH(QString, age);
        QFETCH(int, row);
        QFETCH(QString, name);
        chooseEdition(edition);
        m_window->menuAction(u"Personlig norm, BMI"_s)->trigger();
        PersonalNormWindow* w = m_window->normTools()->personal();
        QTRY_VERIFY(w->isVisible());
        auto type = [w](const QString& field, const QString& text) {
            auto* e = w->findChild<QLineEdit*>(field);
            e->clear();
            QTest::keyClicks(e, text);
        };
        auto* sexButton = w->findChild<QRadioButton*>(u"RadioGroupSex_%1"_s.arg(sex));
        QTest::mouseClick(sexButton, Qt::LeftButton, {}, QPoint(5, sexButton->height() / 2));
        QVERIFY(sexButton->isChecked());
        type(u"editage"_s, age);
        type(u"Editkg"_s, u"65"_s);
        type(u"EditLangd"_s, u"170"_s);
        QTest::mouseClick(w->findChild<QPushButton*>(u"ButtonOK"_s), Qt::LeftButton);
        QCOMPARE(m_program->norm.kind, u"personnorm"_s);
        QCOMPARE(m_program->norm.baseNumber, row);
        QCOMPARE(m_program->norm.baseName, name);
    }

    // A 16-year-old's norm of NNR 2023 has no energy: the title, the message and
    // the meal's share say it is missing, the energy bar shows no percentage,
    // and nothing reads 0 kcal.
    void sixteenYearOldShowsEnergyMissing()
    {
        QVERIFY(MainWindowStart::addFood(*m_program, u"Banan{5_53}"_s, 1, u"200"_s));
        m_dialogs.clear();
        NormTableWindow* w = openNormWindow();
        QVERIFY(w);
        doubleClickRow(w, 2);
        QTRY_VERIFY(!w->isVisible());
        const QString caption = u"Norm (NNR 2023): Pojkar 15-17 år   energibehov saknas"_s;
        QCOMPARE(m_program->norm.caption, caption);
        QCOMPARE(m_dialogs.messages.value(0), u"Vald "_s + caption);
        QTRY_VERIFY(m_window->windowTitle().contains(u"energibehov saknas/Frukost"_s));
        QVERIFY(!m_window->windowTitle().contains(u" 0 kcal"_s));
        // The bar labels show percentages: none for energy, calcium's as usual.
        QPushButton* labels = m_window->findChild<QPushButton*>(u"ButtonProcent"_s);
        QVERIFY(labels);
        QTest::mouseClick(labels, Qt::LeftButton);
        const auto& bars = m_window->resultPanel()->bars()->chart().bars;
        bool energySeen = false;
        for (const auto& bar : bars) {
            if (bar.nutrientIndex == Nutrient::EnergyKcal || bar.nutrientIndex == Nutrient::EnergyKj) {
                QVERIFY2(bar.label.endsWith(u'-'), qPrintable(bar.label));
                QCOMPARE(bar.total(), 0.0f);
                energySeen = true;
            }
            if (bar.nutrientIndex == Nutrient::Protein)
                QVERIFY2(bar.label.endsWith(u'-'), qPrintable(bar.label)); // derived from energy: missing too
        }
        QVERIFY(energySeen);
    }

    // Open A, switch the edition, open A again: its norm is the one it was saved with.
    void oldRegistrationKeepsItsNormAfterSwitching()
    {
        chooseEdition(u"RadioNNR2012"_s);
        NormTableWindow* w = openNormWindow();
        QVERIFY(w);
        doubleClickRow(w, 14);
        QTRY_VERIFY(!w->isVisible());
        QVERIFY(MainWindowStart::addFood(*m_program, u"Banan{5_53}"_s, 1, u"150"_s));
        const Norm saved = m_program->norm;
        QVERIFY(saved.caption.startsWith(u"Norm (NNR 2012): Kvinnor 31-60 år, inaktiv"_s));
        const QString a = m_folder->filePath(u"kalle.diet"_s);
        m_dialogs.fileNames = {a};
        m_window->menuAction(u"Spara Beräkning"_s)->trigger();
        QVERIFY(QFile::exists(a));

        chooseEdition(u"RadioNNR2023"_s);
        // Switching changes the table, not the norm in force.
        QCOMPARE(m_program->norm.caption, saved.caption);
        QCOMPARE(m_program->norm.active, saved.active);
        m_dialogs.fileNames = {a};
        m_window->menuAction(u"Hämta beräkning"_s)->trigger();
        QTRY_COMPARE(m_program->registration().at(0, 0, 1).grams, 150.0f);
        QCOMPARE(m_program->norm.caption, saved.caption);
        QCOMPARE(m_program->norm.active[Nutrient::EnergyKj], 8800.0f);
        QCOMPARE(m_program->norm.active[Nutrient::Calcium], 800.0f); // not NNR 2023's 950
        QCOMPARE(m_program->normEdition(), NormEdition::Nnr2023);
    }
};

QTEST_MAIN(TestNormEditionWindows)
#include "tst_norm_edition_windows.moc"
