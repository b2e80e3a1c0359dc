#pragma once

#include "recipes/Cookbook.h"

#include <QWidget>
#include <optional>

class MainWindow;
class Program;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QTableWidget;
class QTimer;
class RecipeBrowserWindow;
class RecipeListModel;
class RecipeWindow;

// "Kogebok": the cookbook as the user sees it. A search box and a copy of the
// food list, a copy of the meal grid (the recipe under work is the current
// meal), the recipe's fields, the list of own recipes and the commands. The
// state and every command are the core's `Cookbook`; this window shows it and
// closes the main window to the user while the cookbook is in use.
class CookbookWindow : public QWidget
{
    Q_OBJECT
public:
    CookbookWindow(MainWindow& mainWindow, RecipeWindow& recipeWindow);

    Cookbook& cookbook() { return m_cookbook; }
    RecipeListModel* recipeList() const { return m_recipes; }
    RecipeBrowserWindow* largeTable() const { return m_largeTable; }

    // Menu "Kokbok".
    void openCookbook();

    // The commands, also for tests.
    void addSelectedItem();
    void save();
    void newRecipe();
    void deleteRecipe();
    void loadRecipe(int listRow);
    void showNutrients();
    void showMethod();
    void startPrint();
    void writeRegisterList();
    void allowMainWindow();
    void emptyRow();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setMainWindowUsable(bool usable);
    // The meal into the grid, the weight label and the nutrients.
    void mirror();
    void showList();
    void showForm();
    void showPanel();
    void choosePrint(int item);
    void showUnitList(int row, const QPoint& viewportPos);
    void loadTitle(const QString& title, const QString& question);
    // A typed cell is committed once its editor has closed; every command
    // commits it first, so that nothing typed is lost or applied late.
    void commitPendingCell();

    MainWindow& m_main;
    Program& m_program;
    RecipeWindow& m_recipeWindow;
    Cookbook m_cookbook;
    RecipeListModel* m_recipes;
    RecipeBrowserWindow* m_largeTable;

    QLineEdit* m_search;
    QListWidget* m_list;
    QTableWidget* m_grid;
    QListWidget* m_units;
    int m_unitRow = 0;
    QLineEdit* m_title;
    QLineEdit* m_group1;
    QLineEdit* m_group2;
    QLineEdit* m_portions;
    QLineEdit* m_extra1;
    QLabel* m_extraLabel;
    QLabel* m_methodLabel;
    QPlainTextEdit* m_method;
    QLabel* m_weight;
    QTableWidget* m_nutrients;
    QTableView* m_recipeGrid;
    QGroupBox* m_printChoice;
    QTimer* m_timer;
    bool m_updating = false;
    struct PendingCell {
        int row;
        int column;
        QString text;
    };
    std::optional<PendingCell> m_pendingCell;
};
