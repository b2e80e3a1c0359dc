#include "../core/PrintFixture.h"

#include "mail/MailWindow.h"
#include "notes/InfoTextsWindow.h"
#include "notes/NotesCommands.h"
#include "notes/NotesWindow.h"
#include "printing/PrintCommands.h"
#include "printing/PrintSelectionWindow.h"
#include "program/AboutWindow.h"
#include "program/MainWindow.h"
#include "text/TextFile.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

// The print selection, notes, information-text, mail and about windows,
// driven as a user does through the main window's menu.
class TestPrintWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<PrintFixture> m_f;
    std::unique_ptr<MainWindow> m_window;

    template <typename T> T* child(const QString& name) const
    {
        T* w = m_window->findChild<T*>(name);
        if (!w)
            qWarning("no child %s", qPrintable(name));
        return w;
    }
    PrintSelectionWindow* printWindow() const { return child<PrintSelectionWindow>(u"FormUtskriftsval2"_s); }
    void click(const QString& name) const
    {
        QWidget* w = printWindow()->findChild<QWidget*>(name);
        QVERIFY(w);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
    }

private slots:
    void init()
    {
        m_f = std::make_unique<PrintFixture>();
        m_window = std::make_unique<MainWindow>(m_f->p());
        m_window->show();
        m_f->breakfast();
        m_f->p().recalculateAll();
    }
    void cleanup()
    {
        m_window.reset();
        m_f.reset();
    }

    void fileChoiceEnablesFileTypesAndPies()
    {
        m_window->menuAction(u"Utskrift"_s)->trigger();
        PrintSelectionWindow* w = printWindow();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), u"Välj typ av utskrift"_s);
        auto* toFile = w->findChild<QCheckBox*>(u"CheckBox1"_s);
        auto* types = w->findChild<QGroupBox*>(u"RadioGroup3"_s);
        auto* pies = w->findChild<QCheckBox*>(u"CheckBoxCirkeldiagram"_s);
        QVERIFY(toFile && types && pies);
        QVERIFY(!toFile->isChecked());
        QVERIFY(!types->isEnabled());
        QVERIFY(!pies->isEnabled());
        QVERIFY(!pies->isChecked());
        QVERIFY(w->findChild<QCheckBox*>(u"CheckBoxFettsammansattning"_s)->isChecked());
        QVERIFY(w->findChild<QCheckBox*>(u"CheckBoxDiagram"_s)->isChecked());
        QVERIFY(w->findChild<QRadioButton*>(u"RadioGroup1_0"_s)->isChecked());
        QVERIFY(w->findChild<QRadioButton*>(u"RadioGroup3_0"_s)->isChecked());

        click(u"CheckBox1"_s);
        QVERIFY(toFile->isChecked());
        QVERIFY(types->isEnabled());
        QVERIFY(pies->isEnabled());
        QVERIFY(pies->isChecked());
        click(u"CheckBoxCirkeldiagram"_s);
        QVERIFY(!pies->isChecked());
        click(u"CheckBoxCirkeldiagram"_s);
        // Unticking "Skriv till fil" unticks and disables the pies.
        click(u"CheckBox1"_s);
        QVERIFY(!types->isEnabled());
        QVERIFY(!pies->isEnabled());
        QVERIFY(!pies->isChecked());
        QVERIFY(!w->selection().pies());
    }

    void writeShowsThePreview()
    {
        m_window->menuAction(u"Utskrift"_s)->trigger();
        PrintSelectionWindow* w = printWindow();
        std::optional<ReportDocument> shown;
        w->showPreview = [&shown](const ReportDocument& d) { shown = d; };
        QTest::keyClicks(w->findChild<QLineEdit*>(u"EditRubrik"_s), u"Kontroll"_s);
        click(u"RadioGroup1_1"_s); // the current day
        click(u"RadioGroup2_2"_s); // day sums only
        QTest::mouseClick(w->writeButton(), Qt::LeftButton);
        QVERIFY(shown);
        QCOMPARE(shown->heading, ReportDocument::headingOf(u"Kontroll"_s, m_f->p().settings().ownerText));
        QCOMPARE(shown->groups().size(), std::size_t(1));
        QCOMPARE(shown->groups()[0].title, u"Dag 1"_s);
        QVERIFY(!shown->pies);
        QVERIFY(m_f->dialogs.fileRequests.isEmpty());
    }

    // "Dygnskurva" prints the day curve as the day curve window shows it:
    // its nutrient and, from the diabetes windows, its glucose choice.
    void dayCurveFollowsTheCurveWindow()
    {
        MealRow& porridge = m_f->p().registration().edit(0, 0, 1);
        porridge.nutrients[Nutrient::EnergyKcal] = 100;
        porridge.timeText.set(u"07:00"_s);
        porridge.timeSlot = 28;
        m_f->p().registrationFile().glucose[0][0] = {u"9:00"_s, u"5.5"_s};
        m_f->p().recalculateAll();
        m_window->menuAction(u"Utskrift"_s)->trigger();
        PrintSelectionWindow* w = printWindow();
        std::optional<ReportDocument> shown;
        w->showPreview = [&shown](const ReportDocument& d) { shown = d; };
        auto* curve = w->findChild<QCheckBox*>(u"CheckBoxDygnskurva"_s);
        QVERIFY(curve && curve->isEnabled() && !curve->isChecked());
        QCOMPARE(curve->text(), u"Dygnskurva"_s);
        QTest::mouseClick(w->writeButton(), Qt::LeftButton);
        QVERIFY(shown && shown->dayCurves.empty());

        click(u"CheckBoxDygnskurva"_s);
        shown.reset();
        QTest::mouseClick(w->writeButton(), Qt::LeftButton);
        QVERIFY(shown);
        QCOMPARE(shown->dayCurves.size(), std::size_t(1));
        QCOMPARE(shown->dayCurves[0].data.food.size(), std::size_t(1)); // the porridge at 07:00
        QVERIFY(shown->dayCurves[0].data.glucose.empty());

        // "Visa blodsocker" ticked in the curve window: the reading is printed too.
        auto* showGlucose = m_window->findChild<QCheckBox*>(u"CheckBoxVisaBlodsocker"_s);
        QVERIFY(showGlucose);
        showGlucose->setChecked(true);
        shown.reset();
        QTest::mouseClick(w->writeButton(), Qt::LeftButton);
        QVERIFY(shown);
        QCOMPARE(shown->dayCurves.size(), std::size_t(1));
        QCOMPARE(shown->dayCurves[0].data.glucose.size(), std::size_t(1));
        QCOMPARE(shown->dayCurves[0].data.glucose[0].mark, u"5.5 mmol"_s);
    }

    void writeToFile_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("extension");
        QTest::newRow("pdf") << u"RadioGroup3_0"_s << u"pdf"_s;
        QTest::newRow("rtf") << u"RadioGroup3_1"_s << u"rtf"_s;
        QTest::newRow("xlsx") << u"RadioGroup3_2"_s << u"xlsx"_s;
        QTest::newRow("html") << u"RadioGroup3_3"_s << u"html"_s;
    }
    void writeToFile()
    {
        QFETCH(QString, type);
        QFETCH(QString, extension);
        m_window->menuAction(u"Utskrift"_s)->trigger();
        PrintSelectionWindow* w = printWindow();
        w->showPreview = [](const ReportDocument&) { QFAIL("no preview for a file"); };
        click(u"CheckBox1"_s);
        click(type);
        // The name typed without an extension gets the type's.
        const QString chosen = m_f->folder.filePath(u"kalle"_s);
        m_f->dialogs.fileNames = {chosen};
        QTest::mouseClick(w->writeButton(), Qt::LeftButton);
        QCOMPARE(m_f->dialogs.fileRequests.size(), 1);
        const Dialogs::FileRequest& request = m_f->dialogs.fileRequests[0];
        QCOMPARE(request.fileName, u"utskrift."_s + extension);
        QCOMPARE(QDir(request.folder), QDir(m_f->p().registrationFolder()));
        const QString written = chosen + u'.' + extension;
        QVERIFY(QFile::exists(written));
        QCOMPARE(m_f->dialogs.messages,
                 QStringList{u"Utskriften har sparats i "_s + QDir::toNativeSeparators(written)});

        // Cancelling the save dialog writes nothing and says nothing.
        m_f->dialogs.clear();
        QTest::mouseClick(w->writeButton(), Qt::LeftButton);
        QVERIFY(m_f->dialogs.messages.isEmpty());

        // A folder that does not exist: the failure is told, no file is left.
        const QString bad = m_f->folder.filePath(u"finns-inte/r."_s) + extension;
        m_f->dialogs.fileNames = {bad};
        QTest::mouseClick(w->writeButton(), Qt::LeftButton);
        QCOMPARE(m_f->dialogs.messages.size(), 1);
        QVERIFY(m_f->dialogs.messages[0].startsWith(u"Kan ej spara utskriften."_s));
        QVERIFY(!QFile::exists(bad));
    }

    void notesBelongToTheRegistration()
    {
        m_window->menuAction(u"Info om denna beräkning"_s)->trigger();
        auto* notes = child<NotesWindow>(u"FormInfo"_s);
        QVERIFY(notes && notes->isVisible());
        QCOMPARE(notes->windowTitle(), u"Info"_s);
        m_f->p().registration().modified = false;
        QTest::keyClicks(notes->memo(), u"Rad ett"_s);
        QTest::keyClick(notes->memo(), Qt::Key_Return);
        QTest::keyClicks(notes->memo(), u"Rad två"_s);
        QCOMPARE(m_f->p().registrationFile().infoLines, (QStringList{u"Rad ett"_s, u"Rad två"_s}));
        QVERIFY(m_f->p().registration().modified);

        // A new calculation empties the notes; showing them is no change.
        m_f->dialogs.answers = {Dialogs::Answer::No};
        QVERIFY(m_f->p().newCalculation());
        QVERIFY(m_f->p().registrationFile().infoLines.isEmpty());
        QVERIFY(notes->memo()->toPlainText().isEmpty());
        QVERIFY(!m_f->p().registration().modified);
    }

    void mailNamesTheFileAndOpensItsFolder()
    {
        m_f->p().registrationFile().fileName = m_f->folder.filePath(u"sub/kalle.diet"_s);
        m_window->menuAction(u"Maila beräkning"_s)->trigger();
        auto* mail = child<MailWindow>(u"FormMail"_s);
        QVERIFY(mail && mail->isVisible());
        QCOMPARE(
            mail->findChild<QLabel*>(u"LabelMailText"_s)->text(),
            u"För att maila en beräkning, sparar du den först under ett namn, t.ex. KALLE. Därefter startar "
            u"du ditt mailprogram och mailar filen KALLE.DIET till mottagaren."_s);
        QString opened;
        mail->openFolder = [&opened](const QString& folder) {
            opened = folder;
            return true;
        };
        QTest::mouseClick(mail->openFolderButton(), Qt::LeftButton);
        QCOMPARE(opened, m_f->folder.filePath(u"sub"_s));
        mail->openFolder = [](const QString&) { return false; };
        QTest::mouseClick(mail->openFolderButton(), Qt::LeftButton);
        QCOMPARE(m_f->dialogs.messages.size(), 1);
    }

    void infoTextsBehindTheHiddenButton()
    {
        auto* commands = m_window->findChild<NotesCommands*>(u"NotesCommands"_s);
        QVERIFY(commands);
        QVERIFY(commands->infoTextsButton());
        QVERIFY(!commands->infoTextsButton()->isVisible());
        // The shipped "info.txt" was read at start, without a message.
        QVERIFY(m_f->dialogs.messages.isEmpty());
        InfoTextsWindow* editor = commands->infoTextsWindow();
        QVERIFY(editor->texts().text(1).value(0).startsWith(u"Energiintaget"_s));

        m_f->dialogs.inputs = {u"fel"_s};
        commands->openInfoTexts();
        QCOMPARE(m_f->dialogs.messages, QStringList{u"Fel lösenord!"_s});
        QVERIFY(!editor->isVisible());
        m_f->dialogs.inputs = {m_f->p().settings().tableWord};
        commands->openInfoTexts();
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->windowTitle(), u"Klicka på SPARA INFOTEXTER när du ändrat texterna!"_s);

        editor->choice()->setCurrentIndex(9); // "Fett lågt", text 10
        editor->memo()->setPlainText(u"Mer fett\nTill exempel olja"_s);
        editor->choice()->setCurrentIndex(0);
        QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
        const auto lines = TextFile::readLines(m_f->folder.filePath(u"info.txt"_s));
        QVERIFY(lines);
        QVERIFY(lines->contains(u"M10 Mer fett"_s));
        QVERIFY(lines->contains(u"M10 Till exempel olja"_s));
        QCOMPARE(lines->size(), 33);

        // A file that cannot be written.
        m_f->folder.remove(u"info.txt"_s);
        QVERIFY(QDir(m_f->folder.path()).mkdir(u"info.txt"_s));
        m_f->dialogs.clear();
        QVERIFY(!editor->save());
        QCOMPARE(m_f->dialogs.messages, QStringList{u"Kan ej spara tips-texterna"_s});
    }

    void missingInfoFileIsOneMessage()
    {
        m_window.reset();
        m_f->folder.remove(u"info.txt"_s);
        m_f->dialogs.clear();
        m_window = std::make_unique<MainWindow>(m_f->p());
        QCOMPARE(m_f->dialogs.messages, QStringList{InfoTexts::missingFileMessage()});
    }

    void aboutNamesSourcesAndLicences()
    {
        const QString all = AboutWindow::texts(u"1.2.3"_s).join(u'\n');
        QVERIFY(all.startsWith(u"Velkora version 1.2.3"_s));
        for (const QString& part : {u"version 2025-10-29"_s, u"version 2022-05-24"_s, u"NNR 2012"_s,
                                    u"CC BY 4.0"_s, u"data/norms/README.md"_s, u"GPL-3.0-or-later"_s})
            QVERIFY2(all.contains(part), qPrintable(part));
        AboutWindow w(m_f->p());
        QCOMPARE(w.objectName(), u"FormOm"_s);
    }
};

QTEST_MAIN(TestPrintWindow)
#include "tst_print_window.moc"
