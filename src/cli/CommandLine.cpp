#include "CommandLine.h"

#include "catalogue/Nutrients.h"
#include "program/Program.h"
#include "program/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

using namespace Qt::StringLiterals;

namespace CommandLine
{

bool readInteger(const QString& text, int& value, int low, int high)
{
    bool ok = false;
    value = text.trimmed().toInt(&ok);
    return ok && value >= low && value <= high;
}

bool readNutrientNumbers(const QString& list, std::vector<int>& numbers, QString& bad)
{
    numbers.clear();
    for (const QString& part : list.split(u',', Qt::SkipEmptyParts)) {
        int n = 0;
        if (!readInteger(part, n, Nutrient::FirstNumber, Nutrient::LastNumber)) {
            bad = part;
            return false;
        }
        numbers.push_back(n);
    }
    return true;
}

std::unique_ptr<Program> startProgram(QString programFolder, Dialogs& dialogs, QString& error)
{
    if (programFolder.isEmpty())
        programFolder = ProgramFolder::resolve({}, qEnvironmentVariable("VELKORA_HOME"));
    if (!ProgramFolder::prepare(programFolder,
                                ProgramFolder::findTemplate(QCoreApplication::applicationDirPath()), &error))
        return nullptr;
    auto program = std::make_unique<Program>(programFolder, dialogs);
    if (!program->startUp()) {
        error = u"the program folder %1 cannot be used"_s.arg(QDir::toNativeSeparators(programFolder));
        return nullptr;
    }
    program->completeStartUp();
    return program;
}

} // namespace CommandLine
