#include "recipes/RecipePrinter.h"

#include "ReportOutputs.h"
#include "lang/LanguageText.h"
#include "printing/PrintSelectionWindow.h"
#include "program/Program.h"
#include "program/ProgramRecipeWork.h"

using namespace Qt::StringLiterals;

RecipePrinter::RecipePrinter(Program& program, QWidget* window)
    : QObject(window), m_program(program), m_window(window)
{
    setObjectName(u"RecipePrinter"_s);
}

bool RecipePrinter::print(RecipeOutput output)
{
    ReportOutputs writer;
    const RecipeReport::Result result = RecipeReport::print(recipeWork(m_program), output, writer);
    if (result.outcome == RecipeReport::Outcome::Preview) {
        if (showPreview)
            showPreview(result.document);
        else
            PrintSelectionWindow::previewDialog(result.document, m_window,
                                                languageText(m_program.language(), u"Förhandsgranskning"_s));
        return true;
    }
    return result.outcome == RecipeReport::Outcome::Written;
}
