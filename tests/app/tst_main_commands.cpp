/*
 * Checks every command of the main window through a table of rows, each naming a control, the
 * effect it must have, what shows that effect and an optional preparation. For each data row, init
 * builds a fresh test folder, scripted dialogs, program and shown window, and cleanup tears them
 * down again. commandLeadsSomewhere takes one row: setUp prepares the state, work triggers the
 * item or works the control, a zero timer records and closes any modal dialog, and a switch on the
 * effect inspects the scripted dialogs or the program state. everyMenuItemIsChecked walks the menu
 * bar so that any item without a row fails. The remaining tests cover the help page addresses from
 * "velkora.cfg", the browser's refusal of non-pages, and the "not yet available" message.
 */
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "catalogue/FoodSearchPanel.h"
#include "program/HelpPages.h"
#include "program/MainWindow.h"
#include "program/NotAvailable.h"
#include "program/Program.h"
#include "program/QtDialogs.h"
#include "registration/MealEditor.h"
#include "registration/MealPanel.h"
#include "views/ResultPanel.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace
{

// What a command is expected to do.
enum Effect {
    OpensWindow, // the window with this object name is shown
    OpensModal,  // a modal dialog with this object name is shown
    Message,     // this message is shown
    Question,    // this question is asked first
    FileDialog,  // a file dialog with this title opens
    Input,       // an input box "caption|prompt" opens
    OpensPage,   // this file of the program folder is opened in the browser
    // For Changes the expected text is a check name that changed() understands; an unknown name
    // only logs a warning and returns false, so the row fails.
    Changes,     // the program state changes as the named check says
};

// One row per command: control is the object name that work() looks up, setup is a preparation
// name for setUp(), and an empty setup means nothing is prepared.
struct CommandRow {
    QString control;
    Effect effect;
    QString expected;
    QString setup;
};

// Every menu item and control of the main window with what it must do
// (control, effect, what shows the effect, what is prepared first).
const QList<CommandRow>& commandRows()
{
    // The static local is filled once by an immediately invoked lambda and is shared by the data
    // function and everyMenuItemIsChecked; the order of rows is the order of the test rows.
    static const QList<CommandRow> rows = [] {
        QList<CommandRow> r;
        // Appends one row; setup defaults to an empty string, which means no preparation.
        const auto row = [&r](const QString& control, Effect effect, const QString& expected,
                              const QString& setup = QString()) {
            r.append({control, effect, expected, setup});
        };
        // "Arkiv"
        row(u"Nyberkning1"_s, Changes, u"registration cleared"_s, u"unsaved food"_s);
        row(u"Hmtaberkning1"_s, FileDialog, u"Open registration"_s);
        row(u"SparaBerkning1"_s, FileDialog, u"Save registration"_s, u"food"_s);
        row(u"Tidigareberkningar1"_s, Changes, u"recent files shown"_s);
        row(u"Mailaberkning1"_s, OpensWindow, u"FormMail"_s);
        row(u"Utskrift1"_s, OpensWindow, u"FormUtskriftsval2"_s);
        // A comma list: OpensWindow splits expected on ',' and both windows must be visible after
        // the command.
        row(u"Utskrifttillstatistikfil1"_s, OpensWindow, u"FormStatistik,formnvval"_s);
        row(u"Infoomdennaberkning1"_s, OpensWindow, u"FormInfo"_s);
        // Only the first question asked is compared, so the text must be the opening question of
        // the command.
        row(u"Lgguppreceptiartikelregistret1"_s, Question,
            u"Vill du lägga upp denna måltid som artikel i livsmedelsregistret?"_s);
        // The set-up adds a food, supplies the input "2" and a Yes answer; the check expects the
        // grams halved, e.g. 100 g becoming 50 g.
        row(u"Divideranerettrecept1"_s, Changes, u"grams halved"_s, u"divide by 2"_s);
        row(u"Namngedagar1"_s, OpensWindow, u"FormDagsnamn"_s);
        row(u"Instllningar1"_s, OpensWindow, u"FormInst"_s);
        row(u"Raderaberkningar1"_s, FileDialog, u"Välj beräkning som du vill radera."_s);
        // Input rows compare the first recorded input prompt with "caption|prompt" as one string.
        row(u"Skpnamn1"_s, Input, u"Skriv ett ord att söka på (t.ex. soppa)|Sökord+ENTER"_s);
        row(u"Recept1"_s, OpensWindow, u"FormRecept"_s);
        // Closing the main window is harmless here because init builds a new window for every data
        // row.
        row(u"Avsluta1"_s, Changes, u"window closed"_s);
        // Hidden items: the ketogenic calculator and the diet survey.
        row(u"ketogen"_s, OpensWindow, u"FormKetogen"_s);
        // Hidden items stay reachable by their object name, so triggering them still has to open
        // their window.
        row(u"Kostunderskningar1"_s, OpensWindow, u"FormForskning"_s);
        // "Redigera"
        row(u"Kopieradennamltid1"_s, Message,
            u"Måltiden är nu lagrad och kan klistras in i en annan måltid."_s);
        // The copied-meal set-up copies meal 0 and moves to meal 1, so a paste is seen as a used
        // row 1 in meal 1.
        row(u"Klistrainmltid1"_s, Changes, u"pasted meal"_s, u"copied meal"_s);
        row(u"Kopieradag1"_s, Message, u"Dagen är nu lagrad och kan klistras in i en annan dag."_s);
        row(u"Klistraindag1"_s, Changes, u"pasted day"_s, u"copied day"_s);
        // The keyboard's menu "Visa".
        for (int m = 1; m <= 9; ++m)
            row(u"Maltid%1"_s.arg(m), Changes, u"meal %1"_s.arg(m - 1));
        row(u"Nastadag1"_s, Changes, u"day 1"_s);
        // The copied-day set-up ends on day 1, so stepping back must land on day 0; a plain start
        // would give no change to see.
        row(u"Foregaendedag1"_s, Changes, u"day 0"_s, u"copied day"_s);
        // The day-view set-up clicks SpeedButton10 first, so switching to the meal view is a real
        // change.
        row(u"VyMltid1"_s, Changes, u"view meal"_s, u"day view"_s);
        row(u"VyDag1"_s, Changes, u"view day"_s);
        row(u"VyDagar1"_s, Changes, u"view days"_s);
        row(u"Kokbok1"_s, OpensWindow, u"FormKokbok"_s);
        // "Normer"
        row(u"StandardnormerSNR1"_s, OpensWindow, u"FormNorm"_s);
        row(u"Aktiviteter1"_s, OpensWindow, u"FormAktiv"_s);
        row(u"Angesjlvnskadenergifrbrukning1"_s, OpensWindow, u"FormEgenNorm"_s);
        row(u"HarrisBenedictenergyestimation1"_s, OpensWindow, u"FormHarris"_s);
        row(u"PersonlignormBMI1"_s, OpensWindow, u"FormPerson"_s);
        row(u"Perkgkroppsvikt1"_s, OpensWindow, u"FormKgKroppsvikt"_s);
        row(u"Ketogenkost1"_s, OpensWindow, u"FormKetogen"_s);
        row(u"Vljnringsmnen1"_s, OpensWindow, u"formnvval"_s);
        row(u"Nringstoppen1"_s, OpensWindow, u"FormToppen"_s);
        // "Register"
        row(u"Nationelladatabaser1"_s, OpensWindow, u"FormTab"_s);
        row(u"Fabrikanter1"_s, OpensWindow, u"FormFabrikant"_s);
        row(u"Egna1"_s, OpensWindow, u"FormEgna"_s);
        row(u"Dabaslivsmedelsfretag1"_s, OpensWindow, u"FormDabas"_s);
        row(u"Receptegna1"_s, OpensWindow, u"FormReceptTab"_s);
        row(u"Receptallmnna1"_s, OpensWindow, u"FormReceptTab2"_s);
        row(u"Importeraartiklarfrnleverantr1"_s, FileDialog, u"Importera artiklar från leverantör"_s);
        // "Language"
        row(u"Svenska1"_s, Changes, u"language 1"_s, u"english"_s);
        row(u"English1"_s, Changes, u"language 2"_s);
        row(u"Dansk1"_s, Changes, u"language 3"_s);
        row(u"Norsk1"_s, Changes, u"language 4"_s);
        // Help and about.
        row(u"wwwInfo1"_s, OpensPage, QString::fromUtf16(HelpPages::ManualFile));
        row(u"Hjlp1"_s, OpensPage, QString::fromUtf16(HelpPages::ManualFile));
        // The only modal row: the zero timer in commandLeadsSomewhere records the modal's object
        // name and closes it so that work() returns.
        row(u"Om1"_s, OpensModal, u"FormOm"_s);

        // The buttons and controls of the main window.
        const QStringList mealButtons = {u"SpeedButton1"_s,  u"SpeedButton2"_s,  u"SpeedButton3"_s,
                                         u"SpeedButton4"_s,  u"SpeedButton12"_s, u"SpeedButton13"_s,
                                         u"SpeedButton14"_s, u"SpeedButton15"_s, u"SpeedButton16"_s};
        // Maps the nine meal buttons to meals 0–8, e.g. SpeedButton12 to meal 4; the first gets
        // the copied-meal set-up, which leaves meal 1 current, so clicking it back to meal 0 is
        // visible.
        for (int m = 0; m < mealButtons.size(); ++m)
            row(mealButtons[m], Changes, u"meal %1"_s.arg(m), m == 0 ? u"copied meal"_s : QString());
        row(u"SpeedButton9"_s, Changes, u"view meal"_s, u"day view"_s);
        row(u"SpeedButton10"_s, Changes, u"view day"_s);
        row(u"SpeedButton11"_s, Changes, u"view days"_s);
        // Starting from pies, so that the bars mode is a change.
        row(u"SpeedButton5"_s, Changes, u"bars"_s, u"pies"_s);
        row(u"SpeedButton6"_s, Changes, u"pies"_s);
        row(u"SpeedButton8"_s, Changes, u"missing values"_s);
        // work() sets index 4 on this combo box, which the check reads as day 4.
        row(u"ComboBox1"_s, Changes, u"day 4"_s);
        // The set-up selects the first food in the list; the button must put it in row 1 and mark
        // the registration modified.
        row(u"Button3"_s, Changes, u"row added"_s, u"food chosen in list"_s);
        row(u"Button4"_s, Changes, u"grams up"_s, u"food"_s);
        row(u"Button5"_s, Changes, u"grams down"_s, u"food"_s);
        row(u"Button6"_s, Changes, u"row gone"_s, u"food"_s);
        // The set-up adds a food to row 1, selects the second food of the list and answers two
        // questions Yes; row 1 must then carry the chosen name.
        row(u"ButtonBytAlla"_s, Changes, u"row replaced"_s, u"food and another chosen"_s);
        row(u"ButtonAngra"_s, Changes, u"row gone"_s, u"food eaten"_s);
        // A line edit: work() types "gröt" into it and the food list must differ from the
        // snapshot.
        row(u"Edit1"_s, Changes, u"food list changed"_s);
        row(u"SmartSoekBox"_s, Changes, u"smart"_s);
        row(u"CheckBoxDabas"_s, Message,
            u"OBS! Dabas-produkter är ofta ofullständigt deklarerade och produkter kan utgå i kommande "
            u"uppdateringar"_s);
        // A combo box other than ComboBox1, so work() emits activated(1) for it.
        row(u"ComboBoxSLVgrupp"_s, Changes, u"food list changed"_s);
        row(u"CheckBoxSvensk"_s, Changes, u"not swedish"_s);
        row(u"CheckBoxNorsk"_s, Changes, u"norwegian"_s);
        row(u"CheckBoxDansk"_s, Changes, u"danish"_s);
        // The set-up makes the last list entry a favourite and shows another list first, so the
        // favourites list differs from the snapshot.
        row(u"ButtonFavoriter"_s, Changes, u"favourites listed"_s, u"favourite"_s);
        row(u"ButtonSenaste"_s, Changes, u"recent foods listed"_s, u"food eaten"_s);
        row(u"ButtonVisaSiffror"_s, OpensWindow, u"Formsiffror"_s);
        row(u"Button8"_s, OpensWindow, u"FormDygn"_s);
        row(u"ButtonNvPerKg"_s, OpensWindow, u"FormNvPerKg"_s);
        row(u"ButtonFett"_s, OpensWindow, u"FormFettStapel"_s);
        row(u"ButtonEnergiCirkel"_s, OpensWindow, u"FormEnergiCirkel"_s);
        row(u"ButtonNv100g"_s, OpensWindow, u"FormNvPer100g"_s);
        row(u"ButtonSalt"_s, OpensWindow, u"FormSalt"_s);
        row(u"ButtonGram"_s, OpensWindow, u"FormGramTotal"_s);
        row(u"ButtonLivsmedelsgrupper"_s, OpensWindow, u"FormLivsmedelsgrupper"_s);
        row(u"ButtonInsulin"_s, OpensWindow, u"FormKolhydratrakning"_s);
        row(u"Button1"_s, Changes, u"zoomed out"_s);
        // Zooming in is only seen after zooming out: the axis maximum goes from 300 back to 200.
        row(u"Button2"_s, Changes, u"zoomed in"_s, u"zoomed out"_s);
        // The check wants the caption flag off and the button text changed to "Värde".
        row(u"ButtonProcent"_s, Changes, u"values as percent"_s);
        row(u"CheckboxAlkohol"_s, Changes, u"alcohol off"_s, u"pies"_s);
        row(u"SpinButton1Down"_s, Changes, u"next page"_s);
        // The set-up opens the recent-files list through the menu, so closing it is a change.
        row(u"ButtonClose"_s, Changes, u"recent files hidden"_s, u"recent list shown"_s);
        return r;
    }();
    return rows;
}

} // namespace

// Every command of the main window, as a user reaches it from the menu bar
// and the buttons: each opens its window, asks its question or does its
// action, and none does nothing. The walk over the menu bar makes a new menu
// item without a row here fail, so no item can be added that nobody checked.
class TestMainCommands : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestFolder> m_folder;
    // The members are recreated in init and reset in cleanup, so no state passes from one data row
    // to the next.
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<Program> m_program;
    std::unique_ptr<MainWindow> m_window;
    // The grams of row 1 recorded by addBanana, against which the halved, up and down checks
    // compare.
    float m_gramsBefore = 0;
    // Snapshot of the food list texts taken at the end of a non-empty setUp.
    QStringList m_listBefore;
    // Name of the second food chosen by the replace set-up.
    QString m_chosenName;
    // Text of the list entry made a favourite by the favourite set-up.
    QString m_favourite;

    Registration& reg() { return m_program->registration(); }
    QListWidget* foodList() { return m_window->searchPanel()->foodList(); }
    // The result panel's chart state, read by the bars, pies, zoom, percent and page checks.
    const ResultDisplay::State& chart() { return m_window->resultPanel()->state(); }

    static QStringList texts(const QListWidget* list)
    {
        QStringList t;
        for (int i = 0; i < list->count(); ++i)
            t << list->item(i)->text();
        return t;
    }
    // Searches the top-level widgets, so a window counts only when it is its own visible top-level
    // window with that object name.
    QWidget* shownWindow(const QString& name)
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == name && w->isVisible())
                return w;
        }
        return nullptr;
    }
    // Selects the n-th food of the food list (headings carry no code).
    QString selectFood(int n)
    {
        for (int i = 0; i < foodList()->count(); ++i) {
            // Items with an empty UserRole are headings and are skipped; n counts down only on
            // foods, so n = 1 returns the second food.
            if (!foodList()->item(i)->data(Qt::UserRole).toString().isEmpty() && n-- == 0) {
                foodList()->setCurrentRow(i);
                return foodList()->item(i)->text();
            }
        }
        // An empty name means the list has fewer foods than asked; callers verify it is not empty.
        return {};
    }
    void addBanana()
    {
        // Adds the food with typed code 553 and makes row 1 the current row, where every row check
        // in changed() looks.
        QVERIFY(m_program->addTypedCode(u"553"_s));
        reg().currentRow = 1;
        m_gramsBefore = reg().current(1).grams;
        // A positive amount is needed for the halved, up and down comparisons to say anything.
        QVERIFY(m_gramsBefore > 0);
    }

    // The menu items of the menu bar, hidden ones included, and the items
    // that live on the window for their shortcut alone.
    QList<QAction*> allMenuItems()
    {
        QList<QAction*> items;
        // A std::function is used because a lambda cannot call itself by its own auto name;
        // submenus are walked, separators dropped, and menu titles are not added themselves.
        std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& actions) {
            for (QAction* a : actions) {
                if (a->menu())
                    walk(a->menu()->actions());
                else if (!a->isSeparator())
                    items << a;
            }
        };
        walk(m_window->menuBar()->actions());
        // Adds the actions attached to the window itself, such as the Ctrl+S name search that sits
        // in no menu.
        items << m_window->actions();
        return items;
    }

    // Prepares what a command needs to show its effect.
    void setUp(const QString& setup)
    {
        // Without a set-up, the snapshot below is not taken, so m_listBefore stays the empty list
        // that init leaves.
        if (setup.isEmpty())
            return;
        if (setup == u"food"_s) {
            addBanana();
        } else if (setup == u"copied meal"_s) {
            addBanana();
            m_program->mealEditor().copyMeal();
            m_program->mealEditor().selectMeal(1);
        } else if (setup == u"copied day"_s) {
            addBanana();
            m_program->mealEditor().copyDay();
            m_program->mealEditor().selectDay(1);
            // A Yes answer is supplied for a question the day commands can ask.
            m_dialogs->answers.push_back(Dialogs::Answer::Yes);
        } else if (setup == u"divide by 2"_s) {
            addBanana();
            m_dialogs->inputs.push_back(u"2"_s);
            m_dialogs->answers.push_back(Dialogs::Answer::Yes);
        } else if (setup == u"unsaved food"_s) {
            addBanana();
            m_dialogs->answers.push_back(Dialogs::Answer::No); // do not save, start afresh
        } else if (setup == u"food chosen in list"_s) {
            QVERIFY(!selectFood(0).isEmpty());
        } else if (setup == u"food and another chosen"_s) {
            addBanana();
            m_chosenName = selectFood(1);
            QVERIFY(!m_chosenName.isEmpty());
            // Two Yes answers, so that both questions of the replace command are answered.
            m_dialogs->answers = {Dialogs::Answer::Yes, Dialogs::Answer::Yes};
        } else if (setup == u"day view"_s) {
            m_window->findChild<QAbstractButton*>(u"SpeedButton10"_s)->click();
        } else if (setup == u"pies"_s) {
            m_window->findChild<QAbstractButton*>(u"SpeedButton6"_s)->click();
        } else if (setup == u"zoomed out"_s) {
            m_window->findChild<QAbstractButton*>(u"Button1"_s)->click();
        } else if (setup == u"recent list shown"_s) {
            // Looks the item up by its shown Swedish text rather than its object name.
            m_window->menuAction(u"Tidigare beräkningar"_s)->trigger();
        } else if (setup == u"english"_s) {
            m_window->findChild<QAction*>(u"English1"_s)->trigger();
        } else if (setup == u"favourite"_s) {
            const QListWidgetItem* item = foodList()->item(foodList()->count() - 1);
            m_favourite = item->text();
            QVERIFY(m_program->userLists().favourites.add(m_favourite, item->data(Qt::UserRole).toString()));
            m_window->findChild<QAbstractButton*>(u"ButtonSenaste"_s)->click(); // another list first
        } else if (setup == u"food eaten"_s) {
            QVERIFY(!selectFood(0).isEmpty());
            m_window->findChild<QAbstractButton*>(u"Button3"_s)->click();
            QVERIFY(reg().current(1).inUse());
        } else {
            // QFAIL only leaves setUp; commandLeadsSomewhere checks currentTestFailed afterwards.
            QFAIL(qPrintable(u"unknown set-up "_s + setup));
        }
        // Taken after the preparation, and the dialogs are cleared, so the checks see only what
        // the command itself does.
        m_listBefore = texts(foodList());
        m_dialogs->messages.clear();
        m_dialogs->questions.clear();
    }

    // Triggers a menu item or works a control of the main window.
    void work(const QString& control)
    {
        // Actions are tried first, then buttons, combo boxes and line edits; the first object of
        // that name found is the one worked.
        if (QAction* a = m_window->findChild<QAction*>(control)) {
            a->trigger();
        } else if (auto* b = m_window->findChild<QAbstractButton*>(control)) {
            b->click();
        } else if (auto* c = m_window->findChild<QComboBox*>(control)) {
            // setCurrentIndex does not emit activated, so ComboBox1 is reached through its index
            // change and the other combo boxes through an emitted activated(1).
            if (control == u"ComboBox1"_s)
                c->setCurrentIndex(4);
            else
                emit c->activated(1);
        } else if (auto* e = m_window->findChild<QLineEdit*>(control)) {
            e->setText(u"gröt"_s);
        } else {
            QFAIL(qPrintable(u"no control "_s + control));
        }
    }

    // True when the state shows the effect the check names.
    bool changed(const QString& check)
    {
        // Every row check reads row 1 of the current meal, the row addBanana makes current.
        const MealRow& row = reg().current(1);
        if (check == u"registration cleared"_s)
            return !reg().modified && !row.inUse() && m_dialogs->questions.size() == 1;
        // The number follows the prefix: "meal 3" gives mid(5) = "3", so meal index 3.
        if (check.startsWith(u"meal "_s))
            return reg().currentMeal == check.mid(5).toInt();
        // "day 4" gives mid(4) = "4".
        if (check.startsWith(u"day "_s))
            return reg().currentDay == check.mid(4).toInt();
        if (check == u"view meal"_s)
            return m_program->viewMode == ViewMode::Meal;
        if (check == u"view day"_s)
            return m_program->viewMode == ViewMode::Day;
        if (check == u"view days"_s)
            return m_program->viewMode == ViewMode::Days;
        if (check == u"bars"_s)
            return chart().mode == ResultDisplay::ChartMode::Bars;
        if (check == u"pies"_s)
            return chart().mode == ResultDisplay::ChartMode::Pies;
        if (check == u"missing values"_s)
            return chart().mode == ResultDisplay::ChartMode::MissingValues;
        if (check == u"pasted meal"_s)
            return reg().currentMeal == 1 && row.inUse();
        if (check == u"pasted day"_s)
            return reg().currentDay == 1 && row.inUse();
        // qFuzzyCompare works on the float grams; addBanana has verified they are above zero.
        if (check == u"grams halved"_s)
            return qFuzzyCompare(row.grams, m_gramsBefore / 2);
        if (check == u"grams up"_s)
            return row.grams > m_gramsBefore;
        if (check == u"grams down"_s)
            return row.inUse() && row.grams < m_gramsBefore;
        if (check == u"row added"_s)
            return row.inUse() && reg().modified;
        if (check == u"row gone"_s)
            return !row.inUse();
        if (check == u"row replaced"_s)
            return row.inUse() && row.name.toString() == m_chosenName;
        if (check == u"recent files shown"_s)
            return m_window->findChild<QWidget*>(u"ListBoxTidigareFiler"_s)->isVisible();
        if (check == u"recent files hidden"_s)
            return !m_window->findChild<QWidget*>(u"ListBoxTidigareFiler"_s)->isVisible();
        if (check == u"window closed"_s)
            return !m_window->isVisible();
        // "language 2" gives mid(9) = "2", matched with the language number.
        if (check.startsWith(u"language "_s))
            return m_program->language().number == check.mid(9).toInt();
        if (check == u"food list changed"_s)
            return foodList()->count() > 0 && texts(foodList()) != m_listBefore;
        // The recent list must show a food containing "Banan" after the set-up has eaten the first
        // food of the list.
        if (check == u"recent foods listed"_s)
            return texts(foodList()) != m_listBefore && texts(foodList()).join(u' ').contains(u"Banan"_s);
        if (check == u"favourites listed"_s)
            return texts(foodList()) != m_listBefore && texts(foodList()).contains(m_favourite);
        if (check == u"smart"_s)
            return m_program->filters().smart;
        if (check == u"not swedish"_s)
            return !m_program->filters().swedish;
        if (check == u"norwegian"_s)
            return m_program->filters().norwegian;
        if (check == u"danish"_s)
            return m_program->filters().danish;
        // Zooming out must raise the axis maximum to 300 and show the zoom-in button.
        if (check == u"zoomed out"_s)
            return chart().axisMaximum == 300 && m_window->findChild<QWidget*>(u"Button2"_s)->isVisible();
        if (check == u"zoomed in"_s)
            return chart().axisMaximum == 200;
        if (check == u"values as percent"_s)
            return !chart().captionIsPercent &&
                   m_window->findChild<QAbstractButton*>(u"ButtonProcent"_s)->text() == u"Värde"_s;
        if (check == u"alcohol off"_s)
            return m_program->alcoholFactor == 0;
        if (check == u"next page"_s)
            return chart().page == 1;
        // An unknown check name makes the row fail with a warning.
        qWarning() << "unknown check" << check;
        return false;
    }

private slots:
    // Qt calls init before each test function and each data row, so every command starts from a
    // freshly started program in an empty folder.
    void init()
    {
        m_folder = std::make_unique<TestFolder>();
        m_dialogs = std::make_unique<ScriptedDialogs>();
        m_program = std::make_unique<Program>(m_folder->path(), *m_dialogs);
        QVERIFY(m_program->startUp());
        m_window = std::make_unique<MainWindow>(*m_program);
        m_program->completeStartUp();
        m_window->showStartUpState();
        // The window is shown and exposed so that the isVisible checks on it and its children mean
        // something.
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // Messages from start-up are cleared so that they do not count for the command.
        m_dialogs->clear();
        m_gramsBefore = 0;
        m_listBefore.clear();
        m_chosenName.clear();
        m_favourite.clear();
    }
    // Tears down in reverse order of creation: the window before the program, the program before
    // the dialogs and the folder it was given.
    void cleanup()
    {
        m_window.reset();
        m_program.reset();
        m_dialogs.reset();
        m_folder.reset();
    }

    // The effect travels as an int column and is cast back to Effect, so the enum needs no
    // metatype registration; each row is named after its control.
    void commandLeadsSomewhere_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("effect");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("setup");
        for (const CommandRow& r : commandRows())
            QTest::newRow(qPrintable(r.control)) << r.control << int(r.effect) << r.expected << r.setup;
    }
    void commandLeadsSomewhere()
    {
        QFETCH(QString, control);
        QFETCH(int, effect);
        QFETCH(QString, expected);
        QFETCH(QString, setup);
        // QVERIFY and QFAIL inside setUp return only from setUp, hence the check of
        // currentTestFailed before working the control.
        setUp(setup);
        if (QTest::currentTestFailed())
            return;

        QString modal;
        // The zero timer fires on the next pass of an event loop, inside a modal dialog's own loop
        // if the command opens one; it records that dialog's object name and closes it.
        QTimer::singleShot(0, this, [&modal] {
            if (QWidget* m = QApplication::activeModalWidget()) {
                modal = m->objectName();
                m->close();
            }
        });
        work(control);
        // Lets posted events and the timer run before the effect is checked.
        QApplication::processEvents();

        switch (Effect(effect)) {
        case OpensWindow:
            for (const QString& name : expected.split(u','))
                QVERIFY2(shownWindow(name), qPrintable(name));
            break;
        case OpensModal:
            QCOMPARE(modal, expected);
            break;
        case Message:
            QVERIFY2(m_dialogs->messages.contains(expected), qPrintable(m_dialogs->messages.join(u'\n')));
            break;
        case Question:
            // value(0) gives an empty string when no question was asked, so the comparison fails
            // instead of reading out of range.
            QCOMPARE(m_dialogs->questions.value(0), expected);
            break;
        case FileDialog:
            QVERIFY(!m_dialogs->fileRequests.isEmpty());
            QCOMPARE(m_dialogs->fileRequests.first().title, expected);
            break;
        case Input:
            QCOMPARE(m_dialogs->inputPrompts.value(0), expected);
            break;
        case OpensPage:
            // Exactly one URL must have been opened: the file URL of the expected name inside the
            // test folder.
            QCOMPARE(m_dialogs->openedUrls,
                     QList<QUrl>{QUrl::fromLocalFile(QDir(m_folder->path()).absoluteFilePath(expected))});
            QVERIFY(m_dialogs->messages.isEmpty());
            break;
        case Changes:
            QVERIFY2(changed(expected), qPrintable(expected));
            break;
        }
    }

    // Every item of the menu bar has a row above, so a command added later
    // without one fails here; the hidden items stay hidden.
    void everyMenuItemIsChecked()
    {
        QStringList rows;
        for (const CommandRow& r : commandRows())
            rows << r.control;
        // A menu item without a row fails with its object name and shown text.
        for (QAction* a : allMenuItems())
            QVERIFY2(rows.contains(a->objectName()),
                     qPrintable(a->objectName() + u" ("_s + a->text() + u")"_s));
        // These items are triggered by their rows above but must not be shown in the menus.
        for (const QString& hidden : {u"Ketogenkost1"_s, u"ketogen"_s, u"Kostunderskningar1"_s})
            QVERIFY2(!m_window->findChild<QAction*>(hidden)->isVisible(), qPrintable(hidden));
        // "Sök på namn" answers Ctrl+S without being in a menu.
        QAction* nameSearch = m_window->findChild<QAction*>(u"Skpnamn1"_s);
        // The name search has to be one of the window's own actions for its shortcut to work.
        QVERIFY(m_window->actions().contains(nameSearch));
        QCOMPARE(nameSearch->shortcut(), QKeySequence(u"Ctrl+S"_s));
        // "Flytta enhet" has no action of its own and is never shown.
        QVERIFY(m_window->findChild<QWidget*>(u"buttonflyttaenhet"_s)->isHidden());
    }

    // "Hjälp" and "wwwInfo": an http or https address of "velkora.cfg", else
    // the manual of the program folder; anything else is refused with a
    // message and nothing is opened.
    void helpPages_data()
    {
        // A row gives the config line to write, which item to trigger, the expected URL and the
        // expected message.
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("information");
        QTest::addColumn<QString>("url"); // empty: the local manual
        QTest::addColumn<QString>("error");
        const QString notWeb = u"Adressen %1 för %2 i velkora.cfg är ingen webbadress. Endast adresser som "
                               u"börjar med http:// eller https:// öppnas."_s;
        QTest::newRow("no address: the manual") << QByteArray() << false << QString() << QString();
        QTest::newRow("information without address: the manual")
            << QByteArray() << true << QString() << QString();
        QTest::newRow("https manual") << QByteArray("manualUrl=https://example.org/handbok") << false
                                      << u"https://example.org/handbok"_s << QString();
        // The spaces around the address are trimmed before use.
        QTest::newRow("http information") << QByteArray("infoUrl= http://example.org/om ") << true
                                          << u"http://example.org/om"_s << QString();
        // The information address does not serve the manual item, which falls back to the local
        // file.
        QTest::newRow("the other item's address does not count")
            << QByteArray("infoUrl=https://example.org/om") << false << QString() << QString();
        // With two manual lines, the later one wins.
        QTest::newRow("the last line counts")
            << QByteArray("manualUrl=https://a.example/\r\nmanualUrl=https://b.example/") << false
            << u"https://b.example/"_s << QString();
        QTest::newRow("file address refused") << QByteArray("manualUrl=file:///bin/sh") << false << QString()
                                              << notWeb.arg(u"file:///bin/sh"_s, u"manualUrl"_s);
        QTest::newRow("no host refused")
            << QByteArray("infoUrl=https://") << true << QString() << notWeb.arg(u"https://"_s, u"infoUrl"_s);
        QTest::newRow("script refused") << QByteArray("infoUrl=javascript:alert(1)") << true << QString()
                                        << notWeb.arg(u"javascript:alert(1)"_s, u"infoUrl"_s);
        QTest::newRow("bare name refused") << QByteArray("manualUrl=handbok.html") << false << QString()
                                           << notWeb.arg(u"handbok.html"_s, u"manualUrl"_s);
        // "-" means the manual file is deleted instead of writing a config; the %1 of the message
        // is the folder path.
        QTest::newRow("manual removed") << QByteArray("-") << false << QString()
                                        << u"Handboken handbok.html finns inte i programmappen %1."_s;
    }
    void helpPages()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, information);
        QFETCH(QString, url);
        QFETCH(QString, error);
        // The row "-" removes the manual, an empty line writes no config, and any other line is
        // written after a fixed first line, each ending in CRLF.
        if (line == "-")
            m_folder->remove(QString::fromUtf16(HelpPages::ManualFile));
        else if (!line.isEmpty())
            m_folder->write(u"velkora.cfg"_s, "fallbackPassword=KORVBAN\r\n" + line + "\r\n");
        m_window->findChild<QAction*>(information ? u"wwwInfo1"_s : u"Hjlp1"_s)->trigger();
        if (!error.isEmpty()) {
            // The messages must be exactly this one message, with the folder path in native
            // separators put in where the text has %1.
            QCOMPARE(m_dialogs->messages,
                     QStringList{error.contains(u"%1"_s)
                                     ? error.arg(QDir::toNativeSeparators(m_folder->path()))
                                     : error});
            QVERIFY(m_dialogs->openedUrls.isEmpty());
            return;
        }
        // An empty URL means the manual file in the test folder.
        const QUrl expected =
            url.isEmpty() ? QUrl::fromLocalFile(QDir(m_folder->path()).absoluteFilePath(u"handbok.html"_s))
                          : QUrl(url);
        QCOMPARE(m_dialogs->openedUrls, QList<QUrl>{expected});
        QVERIFY(m_dialogs->messages.isEmpty());
    }

    // The system's browser gets web addresses and existing local pages only:
    // a program, a missing page or another scheme is never handed on.
    void browserRefusesAllButPages_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::newRow("a program") << QUrl::fromLocalFile(QCoreApplication::applicationFilePath());
        QTest::newRow("a local text file") << QUrl(u"file:///nonexistent/handbok.txt"_s);
        QTest::newRow("a missing page") << QUrl(u"file:///nonexistent/handbok.html"_s);
        QTest::newRow("ftp") << QUrl(u"ftp://example.org/handbok.html"_s);
        QTest::newRow("http without host") << QUrl(u"http:handbok.html"_s);
        QTest::newRow("script") << QUrl(u"javascript:alert(1)"_s);
    }
    void browserRefusesAllButPages()
    {
        QFETCH(QUrl, url);
        // Uses the real dialogs class, whose openUrl must return false for every row.
        QtDialogs dialogs;
        QVERIFY(!dialogs.openUrl(url));
    }

    // A command whose window is not built yet says so.
    void notAvailableSpeaks()
    {
        // A plain action wired to the not-available handler, with no window behind it.
        QAction later(u"Senare"_s);
        NotAvailable::connect(&later, *m_dialogs);
        later.trigger();
        QCOMPARE(m_dialogs->messages, QStringList{u"Den här funktionen finns inte ännu."_s});
    }
};

QTEST_MAIN(TestMainCommands)
#include "tst_main_commands.moc"
