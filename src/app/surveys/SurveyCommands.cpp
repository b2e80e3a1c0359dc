#include "surveys/SurveyCommands.h"

#include "catalogue/FoodSearchPanel.h"
#include "program/MainWindow.h"
#include "program/Program.h"
#include "program/WidgetNames.h"
#include "surveys/CompilationWindow.h"
#include "surveys/DietSurvey.h"
#include "surveys/SurveyWindow.h"

#include <QMenu>
#include <QMenuBar>

using namespace Qt::StringLiterals;

SurveyCommands::SurveyCommands(MainWindow& main) : QObject(&main)
{
    setObjectName(u"SurveyCommands"_s);
    Program& program = main.program();
    DietSurvey& survey = program.dietSurvey();
    survey.takeSelectedNutrients();
    survey.readMenuSetting();

    m_survey = new SurveyWindow(program, &main);
    m_survey->setSearchBox(main.searchPanel()->searchBox());
    m_survey->hide();
    m_compilation = new CompilationWindow(program, &main);
    m_compilation->hide();

    // In "Arkiv" after the statistics file, the other many-registration command.
    const QString caption = u"Kostundersökningar"_s;
    m_menuItem = new QAction(caption, &main);
    m_menuItem->setObjectName(menuObjectName(caption));
    QAction* before = main.menuAction(u"Info om denna beräkning"_s);
    if (auto* arkiv = main.menuBar()->findChild<QMenu*>(u"Arkiv1"_s))
        arkiv->insertAction(before, m_menuItem);
    m_menuItem->setVisible(survey.menuShown());
    connect(&survey, &DietSurvey::menuShownChanged, m_menuItem, &QAction::setVisible);
    connect(m_menuItem, &QAction::triggered, this, [this] {
        m_survey->show();
        m_survey->raise();
        m_survey->activateWindow();
    });
    // While the table has no food, its columns follow the nutrient selection.
    connect(&program, &Program::selectionChanged, &survey, &DietSurvey::takeSelectedNutrients);
}
