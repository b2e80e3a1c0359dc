#include "program/MainWindow.h"

#include "base/Dialogs.h"
#include "catalogue/CatalogueWindows.h"
#include "catalogue/FoodSearchPanel.h"
#include "catalogue/NutrientSelectionWindow.h"
#include "diabetes/DiabetesWindows.h"
#include "files/FileCommands.h"
#include "files/RegistrationFiles.h"
#include "lists/RecentFilesView.h"
#include "norms/NormTableWindow.h"
#include "norms/NormToolWindows.h"
#include "notes/NotesCommands.h"
#include "printing/PrintCommands.h"
#include "program/AboutWindow.h"
#include "program/HelpPages.h"
#include "program/KeyboardCommands.h"
#include "program/LanguageApplier.h"
#include "program/Program.h"
#include "program/WidgetNames.h"
#include "recipes/RecipeCommands.h"
#include "registration/MealEditor.h"
#include "registration/MealGridController.h"
#include "registration/MealPanel.h"
#include "settings/SettingsWindow.h"
#include "surveys/SurveyCommands.h"
#include "views/AnalysisWindows.h"
#include "views/ResultDisplay.h"
#include "views/ResultPanel.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

MainWindow::MainWindow(Program& program, QWidget* parent) : QMainWindow(parent), m_program(program)
{
    setObjectName(u"Form1"_s);
    setWindowTitle(u"Velkora"_s);

    m_mealPanel = new MealPanel(this);
    m_resultPanel = new ResultPanel(m_program, this);
    m_searchPanel = new FoodSearchPanel(this);

    m_recentFiles = new QListWidget(this);
    m_recentFiles->setObjectName(u"ListBoxTidigareFiler"_s);
    m_recentFiles->hide();
    m_closeRecentFiles = new QPushButton(u"Close"_s, this);
    m_closeRecentFiles->setObjectName(u"ButtonClose"_s);
    m_closeRecentFiles->hide();

    auto* left = new QSplitter(Qt::Vertical, this);
    left->addWidget(m_mealPanel);
    left->addWidget(m_resultPanel);

    auto* right = new QWidget(this);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(m_searchPanel, 1);
    rightLayout->addWidget(m_recentFiles);
    rightLayout->addWidget(m_closeRecentFiles);

    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    layout->addWidget(left, 3);
    layout->addWidget(buildToolButtons());
    layout->addWidget(right, 2);
    setCentralWidget(central);

    m_nutrientSelection = new NutrientSelectionWindow(m_program, this);
    m_nutrientSelection->hide();
    m_normWindow = new NormTableWindow(m_program, this);
    m_normWindow->hide();
    m_searchPanel->attach(m_program);
    m_recentFilesView = new RecentFilesView(m_program, m_recentFiles, m_closeRecentFiles, this);

    buildMenus();
    // The norm tools' windows and their menu items.
    m_normTools = new NormToolWindows(m_program, *this);
    statusBar()->setObjectName(u"StatusBar1"_s);
    resize(1280, 800);

    const StartupSettings& s = m_program.settings();
    m_mealPanel->setBreakfastName(s.shortBreakfastName);
    if (s.countryChoiceHidden()) {
        if (m_languageMenu)
            m_languageMenu->menuAction()->setVisible(false);
        m_searchPanel->swedish()->hide();
        m_searchPanel->norwegian()->hide();
        m_searchPanel->danish()->hide();
    }
    connect(&m_program, &Program::selectorsRefresh, this, &MainWindow::refreshSelectors);
    connect(m_resultPanel, &ResultPanel::mealButtonColoursChanged, this, [this](bool coloured) {
        // In the day view each meal button takes the colour of its segments.
        for (int m = 0; m < MealPanel::MealCount; ++m) {
            const QString colour = QColor::fromRgb(ResultDisplay::segmentColour(m)).name();
            m_mealPanel->mealButton(m)->setStyleSheet(coloured ? u"color: %1;"_s.arg(colour) : QString());
        }
    });
    connect(&m_program, &Program::titleRefresh, this,
            [this] { setWindowTitle(ResultDisplay::mainWindowTitle(m_program)); });
    connect(&m_program, &Program::statusChanged, this,
            [this](const QString& t) { statusBar()->showMessage(t); });

    // The meal grid and its buttons, and the settings window.
    m_mealGrid = new MealGridController(m_program, m_mealPanel, this);
    m_mealGrid->setSearchBox(m_searchPanel->searchBox());
    m_mealGrid->setFoodList(m_searchPanel->foodList());
    // Letters typed in the meal grid search after a short pause; a food chosen
    // in the list goes into the meal; clicking the current meal's button again
    // lists the foods usually eaten at that meal.
    connect(m_mealGrid, &MealGridController::lettersTyped, m_searchPanel,
            &FoodSearchPanel::startDelayedSearch);
    connect(m_searchPanel, &FoodSearchPanel::foodChosen, m_mealGrid, &MealGridController::addCatalogueItem);
    connect(m_mealGrid, &MealGridController::mealButtonReclicked, this,
            [this](int meal) { m_program.foodSearch().showMealFoods(meal); });
    m_formInst = new SettingsWindow(m_program, this);
    connect(menuAction(u"Ny beräkning"_s), &QAction::triggered, this, [this] { m_program.newCalculation(); });
    connect(menuAction(u"Inställningar"_s), &QAction::triggered, this, [this] {
        m_formInst->show();
        m_formInst->raise();
    });
    MealEditor& editor = m_program.mealEditor();
    connect(menuAction(u"Kopiera denna måltid"_s), &QAction::triggered, this,
            [&editor] { editor.copyMeal(); });
    connect(menuAction(u"Klistra in måltid"_s), &QAction::triggered, this, [&editor] { editor.pasteMeal(); });
    connect(menuAction(u"Kopiera dag"_s), &QAction::triggered, this, [&editor] { editor.copyDay(); });
    connect(menuAction(u"Klistra in dag"_s), &QAction::triggered, this, [&editor] { editor.pasteDay(); });

    // Saving, opening and deleting registrations, day names and statistics.
    m_fileCommands = new FileCommands(*this);
    // An entry of the recent-file list opens without a dialog.
    connect(m_recentFilesView, &RecentFilesView::fileChosen, this,
            [this](const QString& name) { m_fileCommands->files().openByName(name); });
    // Keys for the file commands, the meals, the days and the views.
    new KeyboardCommands(*this);
    // Reports, the registration's notes, the information texts and mail.
    new PrintCommands(*this);
    new NotesCommands(*this);
    new RecipeCommands(*this);
    // The diet survey for many persons: its hidden menu item and its windows.
    new SurveyCommands(*this);

    // The analysis windows beside the main window, after its own charts.
    new AnalysisWindows(*this);
    // Carbohydrate counting, hourly factors, the day curve, glucose and insulin.
    new DiabetesWindows(*this);
}

QAction* MainWindow::addItem(QMenu* menu, const QString& caption)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(menuObjectName(caption));
    m_actions.insert(caption, a);
    return a;
}

QAction* MainWindow::menuAction(const QString& caption) const
{
    return m_actions.value(caption);
}

QPushButton* MainWindow::toolButton(const QString& objectName) const
{
    return findChild<QPushButton*>(objectName);
}

void MainWindow::buildMenus()
{
    QMenu* arkiv = menuBar()->addMenu(u"Arkiv"_s);
    arkiv->setObjectName(u"Arkiv1"_s);
    for (const QString& c :
         {u"Ny beräkning"_s, u"Hämta beräkning"_s, u"Spara Beräkning"_s, u"Tidigare beräkningar"_s,
          u"Maila beräkning"_s, u"Utskrift"_s, u"Utskrift till statistikfil"_s, u"Info om denna beräkning"_s,
          u"Lägg upp recept i artikelregistret"_s, u"Dividera ner ett recept"_s, u"Namnge dagar"_s,
          u"Inställningar"_s, u"Radera beräkningar"_s})
        addItem(arkiv, c);
    // Reached by its shortcut only: the item lives on the window, out of the
    // menu (a hidden action would not answer its shortcut).
    QAction* nameSearch = addItem(arkiv, u"Sök på namn"_s);
    nameSearch->setShortcut(QKeySequence(u"Ctrl+S"_s));
    arkiv->removeAction(nameSearch);
    addAction(nameSearch);
    connect(nameSearch, &QAction::triggered, this, [this] { m_program.foodSearch().askAndSearchByName(); });
    connect(menuAction(u"Tidigare beräkningar"_s), &QAction::triggered, this,
            [this] { m_recentFilesView->show(); });
    // Any other main-menu command closes the recent-files list.
    connect(menuBar(), &QMenuBar::triggered, this, [this](QAction* a) {
        if (a != menuAction(u"Tidigare beräkningar"_s))
            m_recentFilesView->hide();
    });

    QMenu* redigera = menuBar()->addMenu(u"Redigera"_s);
    redigera->setObjectName(u"Redigera1"_s);
    for (const QString& c :
         {u"Kopiera denna måltid"_s, u"Klistra in måltid"_s, u"Kopiera dag"_s, u"Klistra in dag"_s})
        addItem(redigera, c);

    QAction* kokbok = menuBar()->addAction(u"Kokbok"_s);
    kokbok->setObjectName(menuObjectName(u"Kokbok"_s));
    m_actions.insert(u"Kokbok"_s, kokbok);

    QMenu* normer = menuBar()->addMenu(u"Normer"_s);
    normer->setObjectName(u"Normer1"_s);
    for (const QString& c :
         {u"Standardnormer, SNR"_s, u"Aktiviteter"_s, u"Ange själv önskad energiförbrukning"_s,
          u"Harris Benedict energy estimation"_s, u"Personlig norm, BMI"_s, u"Per kg kroppsvikt"_s})
        addItem(normer, c);

    for (const QString& c : {u"Välj näringsämnen"_s, u"Näringstoppen"_s}) {
        QAction* a = menuBar()->addAction(c);
        a->setObjectName(menuObjectName(c));
        m_actions.insert(c, a);
    }

    // The statistics file lists the chosen nutrients: the choice is shown beside it.
    connect(menuAction(u"Utskrift till statistikfil"_s), &QAction::triggered, this, [this] {
        m_nutrientSelection->showSelection();
        m_nutrientSelection->show();
    });
    connect(menuAction(u"Välj näringsämnen"_s), &QAction::triggered, this, [this] {
        m_nutrientSelection->showSelection();
        m_nutrientSelection->show();
        m_nutrientSelection->raise();
    });

    connect(menuAction(u"Standardnormer, SNR"_s), &QAction::triggered, this, [this] {
        m_normWindow->show();
        m_normWindow->raise();
    });

    QMenu* reg = menuBar()->addMenu(u"Register"_s);
    reg->setObjectName(u"Register1"_s);
    addItem(reg, u"Nationella databaser"_s);
    addItem(reg, u"Fabrikanter"_s);
    addItem(reg, u"Egna"_s);
    addItem(reg, u"Dabas - livsmedelsföretag"_s);
    addItem(reg, u"Importera artiklar från leverantör"_s);
    // The table windows, the one-food editor and the standard weights.
    auto* catalogueWindows = new CatalogueWindows(m_program, this);
    catalogueWindows->setObjectName(u"CatalogueWindows"_s);
    catalogueWindows->connectMenu({menuAction(u"Nationella databaser"_s), menuAction(u"Fabrikanter"_s),
                                   menuAction(u"Egna"_s), menuAction(u"Dabas - livsmedelsföretag"_s)});
    catalogueWindows->connectFoodList(m_searchPanel);
    catalogueWindows->connectImport(menuAction(u"Importera artiklar från leverantör"_s));

    m_languageMenu = menuBar()->addMenu(u"Language"_s);
    m_languageMenu->setObjectName(u"Language1"_s);
    for (const QString& c : {u"Svenska"_s, u"Dansk"_s, u"Norsk"_s, u"English"_s})
        addItem(m_languageMenu, c);
    LanguageApplier::connectLanguageMenu(*this);

    for (const QString& c : {u"wwwInfo"_s, u"Hjälp"_s}) {
        QAction* a = menuBar()->addAction(c);
        a->setObjectName(menuObjectName(c));
        m_actions.insert(c, a);
    }
    connect(menuAction(u"wwwInfo"_s), &QAction::triggered, this, [this] {
        HelpPages::open(m_program.folder(), m_program.dialogs(), HelpPages::Page::Information);
    });
    connect(menuAction(u"Hjälp"_s), &QAction::triggered, this,
            [this] { HelpPages::open(m_program.folder(), m_program.dialogs(), HelpPages::Page::Manual); });

    QAction* about = menuBar()->addAction(u"Om Velkora"_s);
    about->setObjectName(u"Om1"_s);
    m_actions.insert(u"Om Velkora"_s, about);
    connect(about, &QAction::triggered, this, [this] {
        AboutWindow w(m_program, this);
        w.exec();
    });
}

QWidget* MainWindow::buildToolButtons()
{
    auto* column = new QWidget(this);
    column->setObjectName(u"ToolButtons"_s);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    const QList<std::pair<QString, QString>> buttons = {
        {u"ButtonVisaSiffror"_s, u"Näringen i siffror"_s},
        {u"Button8"_s, u"Tidsdiagram"_s},
        {u"ButtonNvPerKg"_s, u"Per kg kroppsvikt"_s},
        {u"ButtonFett"_s, u"Fettsammansättning"_s},
        {u"ButtonEnergiCirkel"_s, u"Livsmedelscirkel"_s},
        {u"ButtonNv100g"_s, u"Näring per 100g"_s},
        {u"ButtonSalt"_s, u"Salt"_s},
        {u"ButtonGram"_s, u"Näring per livsmedel"_s},
        {u"ButtonLivsmedelsgrupper"_s, u"Livsmedelsgrupper"_s},
        {u"ButtonInsulin"_s, u"Insulin"_s},
    };
    for (const auto& [name, caption] : buttons) {
        auto* b = new QPushButton(caption, column);
        b->setObjectName(name);
        layout->addWidget(b);
    }
    if (auto* circle = column->findChild<QPushButton*>(u"ButtonEnergiCirkel"_s))
        circle->setToolTip(u"Visar energifördelningen för valt livsmedel"_s);
    layout->addStretch(1);
    return column;
}

void MainWindow::showStartUpState()
{
    // The start language from the country code, before the search text
    // ("Sök" or "Find") is put in.
    LanguageApplier::applyStartLanguage(*this);
    const SearchFilters& f = m_program.filters();
    m_searchPanel->swedish()->setChecked(f.swedish);
    m_searchPanel->norwegian()->setChecked(f.norwegian);
    m_searchPanel->danish()->setChecked(f.danish);
    m_searchPanel->searchBox()->setText(m_program.searchBoxText());
    m_program.recalculateAll();
    // Typing starts a search at once: the text "Sök" is selected and goes.
    m_searchPanel->focusSearchBox();
}

void MainWindow::refreshSelectors()
{
    // Days with food read "DAG" in red, empty days "dag" in black.
    std::array<bool, 21> red{};
    const QStringList texts = ResultDisplay::daySelectorTexts(m_program, &red);
    QComboBox* days = m_mealPanel->daySelector();
    for (int j = 0; j < days->count() && j < texts.size(); ++j) {
        days->setItemText(j, texts[j]);
        days->setItemData(j, red[std::size_t(j)] ? QColor(Qt::red) : QColor(Qt::black), Qt::ForegroundRole);
    }
    const std::array<bool, 9> bold = ResultDisplay::boldMealButtons(m_program);
    for (int m = 0; m < MealPanel::MealCount; ++m) {
        QFont f = m_mealPanel->mealButton(m)->font();
        f.setBold(bold[std::size_t(m)]);
        m_mealPanel->mealButton(m)->setFont(f);
    }
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!m_program.shutDown()) {
        event->ignore();
        return;
    }
    event->accept();
}
