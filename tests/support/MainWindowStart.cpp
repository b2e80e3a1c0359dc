#include "MainWindowStart.h"

#include "program/MainWindow.h"
#include "program/Program.h"
#include "registration/MealEditor.h"
#include "registration/MealGridText.h"

#include <QTest>

namespace MainWindowStart
{

bool start(const QString& folder, Dialogs& dialogs, std::unique_ptr<Program>& program,
           std::unique_ptr<MainWindow>& window, QSize size)
{
    program = std::make_unique<Program>(folder, dialogs);
    return program->startUp() && show(*program, window, size);
}

bool show(Program& program, std::unique_ptr<MainWindow>& window, QSize size)
{
    window = std::make_unique<MainWindow>(program);
    program.completeStartUp();
    window->showStartUpState();
    if (size.isValid())
        window->resize(size);
    window->show();
    return QTest::qWaitForWindowExposed(window.get());
}

void stop(std::unique_ptr<Program>& program, std::unique_ptr<MainWindow>& window)
{
    if (program)
        program->registration().modified = false;
    window.reset();
    program.reset();
}

bool addFood(Program& program, const QString& listLine, int row, const QString& grams)
{
    if (!program.addCatalogueItemToMeal(listLine))
        return false;
    program.mealEditor().commitCell(row, MealGridText::Grams, grams, MealEditor::CommitKey::Enter);
    return true;
}

} // namespace MainWindowStart
