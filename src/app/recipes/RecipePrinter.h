#pragma once

#include "recipes/RecipeReport.h"

#include <QObject>
#include <functional>

class Program;
class QWidget;

// The recipe print of the desktop program: asks for the portions, then shows
// the report's preview or writes its PDF or Word file. The recipe window's
// "Skriv ut" and the cookbook's "Skriv" both print through `print`, after
// they have put their fields into the program's recipe fields.
class RecipePrinter : public QObject
{
    Q_OBJECT
public:
    RecipePrinter(Program& program, QWidget* window);

    // Shows the preview in place of the dialog when set (tests).
    std::function<void(const ReportDocument&)> showPreview;

public slots:
    // Prints the current meal as a recipe to `output`. False when nothing
    // was shown or written (the user cancelled, or the file failed).
    bool print(RecipeOutput output);

private:
    Program& m_program;
    QWidget* m_window;
};
