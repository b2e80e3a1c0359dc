#pragma once

#include <QObject>
#include <QString>

class MainWindow;
class QAction;
class QMenu;

// The main window's keys for working without the mouse: the standard keys of
// the file commands (Ctrl+S stays "Sök på namn"), Ctrl+1 ... Ctrl+9 for the
// meals, Ctrl+PgUp / Ctrl+PgDn (Alt+Left / Alt+Right) for the days, and one
// key for each view button. Each key sits on a menu item and in the tooltip
// of its button, so it can be found where the mouse user looks.
class KeyboardCommands : public QObject
{
    Q_OBJECT
public:
    explicit KeyboardCommands(MainWindow& window);

    // The menu with the meals, the days and the views.
    QMenu* viewMenu() const { return m_viewMenu; }
    QAction* mealAction(int meal) const;
    QAction* previousDayAction() const { return m_previousDay; }
    QAction* nextDayAction() const { return m_nextDay; }
    QAction* quitAction() const { return m_quit; }

    static QString mealMenuCaption(int meal);

private:
    void addFileKeys();
    void addViewMenu();
    void chooseMeal(int meal);
    void stepDay(int step);

    MainWindow& m_window;
    QMenu* m_viewMenu = nullptr;
    QAction* m_mealActions[9] = {};
    QAction* m_previousDay = nullptr;
    QAction* m_nextDay = nullptr;
    QAction* m_quit = nullptr;
};
