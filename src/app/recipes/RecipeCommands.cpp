#include "recipes/RecipeCommands.h"

#include "program/MainWindow.h"
#include "program/Program.h"
#include "recipes/RecipeEditing.h"
#include "recipes/RecipeWindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

using namespace Qt::StringLiterals;

RecipeCommands::RecipeCommands(MainWindow& form) : QObject(&form)
{
    setObjectName(u"RecipeCommands"_s);
    Program& program = form.program();
    m_recipe = new RecipeWindow(program, &form);
    m_recipe->hide();

    connect(form.menuAction(u"Dividera ner ett recept"_s), &QAction::triggered, this,
            [&program] { RecipeEditing::divideMeal(program); });
    connect(form.menuAction(u"Lägg upp recept i artikelregistret"_s), &QAction::triggered, this,
            [&program] { RecipeEditing::storeMealAsFood(program); });

    // "Recept" opens the recipe window. Until the cookbook carries its
    // buttons, this item is the way to store a meal as a recipe, so it is
    // shown in the file menu beside the other recipe commands.
    if (QAction* divide = form.menuAction(u"Dividera ner ett recept"_s)) {
        if (auto* menu = form.menuBar()->findChild<QMenu*>(u"Arkiv1"_s)) {
            auto* open = new QAction(u"Recept"_s, menu);
            open->setObjectName(u"Recept1"_s);
            menu->insertAction(divide, open);
            connect(open, &QAction::triggered, this, [this] {
                m_recipe->show();
                m_recipe->raise();
            });
        }
    }
    // A recipe loaded while the window is open shows at once.
    connect(&program, &Program::mealGridRefresh, m_recipe, [this] {
        if (m_recipe->isVisible())
            m_recipe->showForm();
    });
}
