#pragma once

#include <QHash>
#include <QMainWindow>

class Program;
class FileCommands;
class FoodSearchPanel;
class MealGridController;
class RecentFilesView;
class MealPanel;
class SettingsWindow;
class ResultPanel;
class QAction;
class QListWidget;
class QMenu;
class QPushButton;
class NutrientSelectionWindow;
class NormTableWindow;
class NormToolWindows;

// The main window: menus, the meal side, the chart side, the food-search
// side and the column of tool buttons. It shows the program state and passes
// the user's commands to it.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(Program& program, QWidget* parent = nullptr);

    Program& program() const { return m_program; }
    FoodSearchPanel* searchPanel() const { return m_searchPanel; }
    MealPanel* mealPanel() const { return m_mealPanel; }
    ResultPanel* resultPanel() const { return m_resultPanel; }
    NutrientSelectionWindow* nutrientSelectionWindow() const { return m_nutrientSelection; }
    NormTableWindow* normWindow() const { return m_normWindow; }
    NormToolWindows* normTools() const { return m_normTools; }
    FileCommands* fileCommands() const { return m_fileCommands; }
    MealGridController* mealGridController() const { return m_mealGrid; }
    SettingsWindow* settingsWindow() const { return m_formInst; }

    // A menu item by its caption ("Hämta beräkning").
    QAction* menuAction(const QString& caption) const;
    QPushButton* toolButton(const QString& objectName) const;

    // Applies the state the end of start-up set: country switches, search text.
    void showStartUpState();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    // Day selector texts and colours, bold meal buttons: the last step of a recalculation.
    void refreshSelectors();
    QWidget* buildToolButtons();
    QAction* addItem(QMenu* menu, const QString& caption);

    Program& m_program;
    FoodSearchPanel* m_searchPanel;
    MealPanel* m_mealPanel;
    ResultPanel* m_resultPanel;
    QListWidget* m_recentFiles;
    QPushButton* m_closeRecentFiles;
    RecentFilesView* m_recentFilesView = nullptr;
    QMenu* m_languageMenu = nullptr;
    NutrientSelectionWindow* m_nutrientSelection = nullptr;
    NormTableWindow* m_normWindow = nullptr;
    NormToolWindows* m_normTools = nullptr;
    QHash<QString, QAction*> m_actions;
    FileCommands* m_fileCommands = nullptr;
    MealGridController* m_mealGrid = nullptr;
    SettingsWindow* m_formInst = nullptr;
};
