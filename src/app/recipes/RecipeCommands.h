#pragma once

#include <QObject>

class CookbookWindow;
class MainWindow;
class RecipeBrowserWindow;
class RecipeWindow;

// The main window's recipe commands: the cookbook ("Kokbok"), the recipe
// window behind it, the recipe register tables, dividing the current meal
// down to one portion and storing it as an own food.
class RecipeCommands : public QObject
{
    Q_OBJECT
public:
    explicit RecipeCommands(MainWindow& form);

    RecipeWindow* recipeWindow() const { return m_recipe; }
    CookbookWindow* cookbookWindow() const { return m_cookbook; }
    RecipeBrowserWindow* ownRecipesWindow() const { return m_ownTable; }
    RecipeBrowserWindow* generalRecipesWindow() const { return m_generalTable; }

private:
    RecipeWindow* m_recipe;
    CookbookWindow* m_cookbook;
    RecipeBrowserWindow* m_ownTable;
    RecipeBrowserWindow* m_generalTable;
};
