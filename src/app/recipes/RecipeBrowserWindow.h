#pragma once

#include <QWidget>

class Program;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class RecipeListModel;

// A recipe register as a read-only table of titles and groups, ordered by a
// click on a column title. "Recept" (the large table of own recipes, opened
// from the cookbook) loads a double-clicked recipe into the cookbook; "Egna
// recept" and "Allmänna recept" show a clicked recipe's method and
// ingredients and copy it into the current meal.
class RecipeBrowserWindow : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { Large, Own, General };

    RecipeBrowserWindow(Program& program, Kind kind, QWidget* parent = nullptr);

    Kind kind() const { return m_kind; }
    QTableView* grid() const { return m_grid; }
    RecipeListModel* model() const { return m_model; }
    QPlainTextEdit* methodBox() const { return m_method; }
    QPlainTextEdit* ingredientBox() const { return m_ingredients; }

    // The current row's method and ingredients (Own, General): shown
    // whenever the current row changes, by mouse or by keys.
    void showRecipe(int row);
    // "Kopiera markerat recept till aktuell måltid" (Own, General).
    bool copyToMeal();

signals:
    // A double-click in the large table: the cookbook loads this title.
    void recipeChosen(const QString& title);

private:
    QString currentTitle() const;
    void clearRecipe();
    static QString noRecipeText();

    Program& m_program;
    Kind m_kind;
    RecipeListModel* m_model;
    QTableView* m_grid;
    QPlainTextEdit* m_method = nullptr;
    QPlainTextEdit* m_ingredients = nullptr;
    QString m_shownTitle; // the current recipe while the model is rebuilt
};
