#include "views/AnalysisWindows.h"

#include "catalogue/FoodSearchPanel.h"
#include "program/MainWindow.h"
#include "program/Program.h"
#include "views/AnalysisViews.h"
#include "views/CatalogueViewWindows.h"
#include "views/IntakeChartWindows.h"
#include "views/TotalsWindows.h"

#include <QAction>
#include <QEvent>
#include <QListWidget>
#include <QPushButton>

using namespace Qt::StringLiterals;

AnalysisWindows::AnalysisWindows(MainWindow& mainWindow) : QObject(&mainWindow), m_main(mainWindow)
{
    // The model connects to the recalculation after the main window's own
    // charts, so the energy circle follows the main pies, as the order asks.
    m_views = new AnalysisViews(mainWindow.program(), this);
    m_rowNutrients = new RowNutrientsWindow(*m_views, &mainWindow);
    m_perKg = new PerKgWindow(*m_views, &mainWindow);
    m_per100g = new MealPer100gWindow(*m_views, &mainWindow);
    m_circle = new EnergyCircleWindow(*m_views, &mainWindow);
    m_salt = new SaltWindow(*m_views, &mainWindow);
    m_sources = new NutrientSourcesWindow(*m_views, &mainWindow);
    m_groups = new FoodGroupsWindow(*m_views, &mainWindow);
    m_fat = new FatCompositionWindow(*m_views, &mainWindow);
    m_topList = new TopListWindow(*m_views, &mainWindow);
    m_foodNutrients = new FoodNutrientWindow(*m_views, &mainWindow);

    auto button = [&mainWindow](const QString& name, auto&& action) {
        if (QPushButton* b = mainWindow.toolButton(name))
            QObject::connect(b, &QPushButton::clicked, &mainWindow, action);
    };
    button(u"ButtonVisaSiffror"_s, [this] {
        m_views->openRowNutrients();
        m_rowNutrients->showBeside();
    });
    button(u"ButtonNvPerKg"_s, [this] {
        m_views->openPerKg();
        m_perKg->showBeside();
    });
    button(u"ButtonNv100g"_s, [this] {
        m_views->openMealPer100g();
        m_per100g->showBeside();
    });
    button(u"ButtonEnergiCirkel"_s, [this] {
        m_views->openEnergyCircle();
        m_circle->showBeside();
    });
    button(u"ButtonSalt"_s, [this] { m_salt->showBeside(); });
    button(u"ButtonFett"_s, [this] { m_fat->showBeside(); });
    button(u"ButtonGram"_s, [this] { m_sources->showBeside(); });
    button(u"ButtonLivsmedelsgrupper"_s, [this] { m_groups->showBeside(); });
    connect(m_groups, &FoodGroupsWindow::buttonCaptionChanged, this, [this](const QString& caption) {
        if (QPushButton* b = m_main.toolButton(u"ButtonLivsmedelsgrupper"_s))
            b->setText(caption);
    });
    if (QAction* top = mainWindow.menuAction(u"Näringstoppen"_s))
        connect(top, &QAction::triggered, this, [this] {
            m_views->openTopList();
            m_topList->showBeside();
        });

    // The food list's "Visa näringen per 100g"; with "Stäng detta fönster
    // automatiskt" ticked a click in the food list or on the main window
    // hides the view again.
    FoodSearchPanel* search = mainWindow.searchPanel();
    connect(search, &FoodSearchPanel::nutrientViewRequested, this,
            [this](const QString& code) { m_views->showFoodNutrients(code); });
    search->foodList()->viewport()->installEventFilter(this);
    mainWindow.installEventFilter(this);
}

AnalysisWindows::~AnalysisWindows() = default;

bool AnalysisWindows::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && m_views->foodView.autoClose &&
        m_foodNutrients->isVisible())
        m_foodNutrients->hide();
    return QObject::eventFilter(watched, event);
}
