#pragma once

#include <QObject>

class CompilationWindow;
class MainWindow;
class QAction;
class SurveyWindow;

// The main window's side of the diet survey: the item "Kostundersökningar"
// of the menu "Arkiv", shown only when the settings say so, and the survey
// and compilation windows it opens.
class SurveyCommands : public QObject
{
    Q_OBJECT
public:
    explicit SurveyCommands(MainWindow& main);

    QAction* menuItem() const { return m_menuItem; }
    SurveyWindow* surveyWindow() const { return m_survey; }
    CompilationWindow* compilationWindow() const { return m_compilation; }

private:
    QAction* m_menuItem;
    SurveyWindow* m_survey;
    CompilationWindow* m_compilation;
};
