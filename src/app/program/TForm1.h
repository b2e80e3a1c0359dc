#pragma once

#include <QHash>
#include <QMainWindow>

class Program;
class FileCommands;
class FoodSearchPanel;
class MealGridController;
class RecentFilesView;
class MealPanel;
class TFormInst;
class ResultPanel;
class QAction;
class QListWidget;
class QMenu;
class QPushButton;
class Tformnvval;
class TFormNorm;

// The main window: menus, the meal side, the chart side, the food-search
// side and the column of tool buttons. It shows the program state and passes
// the user's commands to it.
class TForm1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit TForm1(Program& program, QWidget* parent = nullptr);

    Program& program() const { return m_program; }
    FoodSearchPanel* searchPanel() const { return m_searchPanel; }
    MealPanel* mealPanel() const { return m_mealPanel; }
    ResultPanel* resultPanel() const { return m_resultPanel; }
    Tformnvval* nutrientSelectionWindow() const { return m_nutrientSelection; }
    TFormNorm* normWindow() const { return m_normWindow; }
    FileCommands* fileCommands() const { return m_fileCommands; }
    MealGridController* mealGridController() const { return m_mealGrid; }
    TFormInst* settingsWindow() const { return m_formInst; }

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
    void openConfiguredAddress(const QString& key);

    Program& m_program;
    FoodSearchPanel* m_searchPanel;
    MealPanel* m_mealPanel;
    ResultPanel* m_resultPanel;
    QListWidget* m_recentFiles;
    QPushButton* m_closeRecentFiles;
    RecentFilesView* m_recentFilesView = nullptr;
    QMenu* m_languageMenu = nullptr;
    Tformnvval* m_nutrientSelection = nullptr;
    TFormNorm* m_normWindow = nullptr;
    QHash<QString, QAction*> m_actions;
    FileCommands* m_fileCommands = nullptr;
    MealGridController* m_mealGrid = nullptr;
    TFormInst* m_formInst = nullptr;
};
