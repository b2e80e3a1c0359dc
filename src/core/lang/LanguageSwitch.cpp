#include "lang/LanguageSwitch.h"

#include "lang/LanguageState.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace LanguageSwitch
{

namespace
{
// The meal number of an element "1"-"9" (0-9 for the titles), -1 otherwise.
int mealIndex(const QString& element, int first, int last)
{
    bool ok = false;
    const int n = element.toInt(&ok);
    return ok && n >= first && n <= last ? n : -1;
}
} // namespace

Plan prepare(const QString& programFolder, const QString& name, LanguageState& state)
{
    Plan plan;
    const int number = LanguageState::numberOf(name);
    if (number == 0) {
        plan.error = u"Okänt språk \"%1\"."_s.arg(name);
        return plan;
    }
    const QDir folder(programFolder);
    LanguageFile::Result file =
        LanguageFile::read(folder.filePath(QString::fromLatin1(LanguageFile::FileName)), number);
    plan.mainWindowTexts = std::move(file.texts);
    if (!plan.mainWindowTexts.isEmpty())
        state.name = name;
    for (const LanguageFile::ElementText& t : plan.mainWindowTexts) {
        if (t.number == 1)
            state.firstMealButtonText = t.text;
    }
    if (!file.complete()) {
        plan.error = file.error;
        return plan;
    }

    TextPack::Result pack = TextPack::read(folder.filePath(TextPack::fileNameOf(name)));
    for (TextPack::Entry& e : pack.entries) {
        if (e.property != u"text"_s) {
            plan.windowEntries.append(std::move(e));
            continue;
        }
        if (e.window == QLatin1StringView(TextPack::ProgramTexts)) {
            state.texts.insert(e.element, e.text);
        } else if (e.window == QLatin1StringView(TextPack::MealNames)) {
            if (const int m = mealIndex(e.element, 1, 9); m > 0)
                state.mealNames[std::size_t(m - 1)] = e.text;
        } else if (e.window == QLatin1StringView(TextPack::MealTitles)) {
            if (const int m = mealIndex(e.element, 0, 9); m >= 0)
                state.mealTitles[std::size_t(m)] = e.text;
        } else {
            if (e.window == u"Form1"_s && e.element == u"SpeedButton1"_s)
                state.firstMealButtonText = e.text;
            plan.windowEntries.append(std::move(e));
        }
    }
    if (!pack.complete())
        plan.error = pack.error;
    return plan;
}

} // namespace LanguageSwitch
