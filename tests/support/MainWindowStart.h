#pragma once

#include <QSize>
#include <QString>
#include <memory>

class Dialogs;
class MainWindow;
class Program;

// The program started in a test's folder with its main window shown as the
// user first sees it, and the breakfast rows the window tests build on.
namespace MainWindowStart
{

// Starts the program in `folder`, builds the main window and shows it in its
// start-up state (at `size` when given). False when start-up fails or the
// window is never exposed.
bool start(const QString& folder, Dialogs& dialogs, std::unique_ptr<Program>& program,
           std::unique_ptr<MainWindow>& window, QSize size = {});

// Builds and shows the main window of a program already started.
bool show(Program& program, std::unique_ptr<MainWindow>& window, QSize size = {});

// Closes without the save question: the window goes before the program it shows.
void stop(std::unique_ptr<Program>& program, std::unique_ptr<MainWindow>& window);

// Adds a food-list line ("Banan{5_53}") to the current meal and types its
// grams into `row` with Enter, as a user records a food.
bool addFood(Program& program, const QString& listLine, int row, const QString& grams);

} // namespace MainWindowStart
