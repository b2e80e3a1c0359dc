#include "recipes/RecipeCommands.h"

#include "program/MainWindow.h"
#include "program/Program.h"
#include "program/ProgramRecipeWork.h"
#include "program/WidgetNames.h"
#include "recipes/CookbookWindow.h"
#include "recipes/RecipeBrowserWindow.h"
#include "recipes/RecipeEditing.h"
#include "recipes/RecipeWindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace
{

QAction* menuItem(QMenu* menu, const QString& caption, QAction* before = nullptr)
{
    auto* item = new QAction(caption, menu);
    item->setObjectName(menuObjectName(caption));
    menu->insertAction(before, item);
    return item;
}

void showWindow(QWidget* w)
{
    w->show();
    w->raise();
}

} // namespace

RecipeCommands::RecipeCommands(MainWindow& form) : QObject(&form)
{
    setObjectName(u"RecipeCommands"_s);
    Program& program = form.program();
    m_recipe = new RecipeWindow(program, &form);
    m_recipe->hide();
    m_cookbook = new CookbookWindow(form, *m_recipe);
    m_cookbook->hide();
    m_ownTable = new RecipeBrowserWindow(program, RecipeBrowserWindow::Kind::Own, &form);
    m_ownTable->hide();
    m_generalTable = new RecipeBrowserWindow(program, RecipeBrowserWindow::Kind::General, &form);
    m_generalTable->hide();

    connect(form.menuAction(u"Kokbok"_s), &QAction::triggered, m_cookbook, &CookbookWindow::openCookbook);
    connect(form.menuAction(u"Dividera ner ett recept"_s), &QAction::triggered, this,
            [&program] { RecipeEditing::divideMeal(recipeWork(program)); });
    connect(form.menuAction(u"Lägg upp recept i artikelregistret"_s), &QAction::triggered, this,
            [&program] { RecipeEditing::storeMealAsFood(recipeWork(program)); });

    // "Recept" shows the recipe window directly. The cookbook carries most of
    // its commands, but storing a general recipe and "Radera arbetsgång" are
    // only on the recipe window, so the item is shown.
    if (auto* menu = form.menuBar()->findChild<QMenu*>(u"Arkiv1"_s)) {
        QAction* open = menuItem(menu, u"Recept"_s, form.menuAction(u"Dividera ner ett recept"_s));
        connect(open, &QAction::triggered, this, [this] { showWindow(m_recipe); });
    }
    // The own and general recipe tables of the menu "Register": the one way to
    // look through a register and copy a recipe from it into the meal.
    if (auto* menu = form.menuBar()->findChild<QMenu*>(u"Register1"_s)) {
        connect(menuItem(menu, u"Recept egna"_s), &QAction::triggered, this,
                [this] { showWindow(m_ownTable); });
        connect(menuItem(menu, u"Recept allmänna"_s), &QAction::triggered, this,
                [this] { showWindow(m_generalTable); });
    }
    // A recipe loaded while the window is open shows at once.
    connect(&program, &Program::mealGridRefresh, m_recipe, [this] {
        if (m_recipe->isVisible())
            m_recipe->showForm();
    });
}
