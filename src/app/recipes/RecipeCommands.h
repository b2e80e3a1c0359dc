#pragma once

#include <QObject>

class MainWindow;
class RecipeWindow;

// The main window's recipe commands: the recipe window ("Recept"), dividing
// the current meal down to one portion and storing it as an own food.
class RecipeCommands : public QObject
{
    Q_OBJECT
public:
    explicit RecipeCommands(MainWindow& form);

    RecipeWindow* recipeWindow() const { return m_recipe; }

private:
    RecipeWindow* m_recipe;
};
