#pragma once

#include <QString>
#include <memory>
#include <vector>

class Dialogs;
class Program;

// What the batch commands share: reading numbers from their options and
// starting the program in its folder without windows.
namespace CommandLine
{

// A whole number within [low, high]; blanks around it are allowed.
bool readInteger(const QString& text, int& value, int low, int high);

// "15,16,19": nutrient numbers (15-86). On a part that is not one, false
// with that part in `bad`.
bool readNutrientNumbers(const QString& list, std::vector<int>& numbers, QString& bad);

// Prepares the program folder (the one given, else the default one) from the
// template and starts the program there. Null with `error` when the folder
// cannot be prepared or used.
std::unique_ptr<Program> startProgram(QString programFolder, Dialogs& dialogs, QString& error);

} // namespace CommandLine
