#include "recipes/RecipeReport.h"

#include "base/Dialogs.h"
#include "lang/LanguageText.h"
#include "printing/ReportWriter.h"
#include "recipes/RecipeState.h"
#include "recipes/RecipeWork.h"
#include "registration/MealTotals.h"
#include "registration/Registration.h"
#include "text/LenientNumber.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace RecipeReport
{
namespace
{

QString withoutTrailingBlanks(QString text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    text.truncate(end);
    return text;
}

// A text of any length as report lines of at most `width` characters, broken
// between words where it can be.
QStringList wrapped(const QString& text, int width)
{
    QStringList out;
    QString rest = withoutTrailingBlanks(text);
    while (rest.size() > width) {
        qsizetype cut = rest.lastIndexOf(u' ', width);
        if (cut <= 0)
            cut = width; // one word longer than the line
        out.append(withoutTrailingBlanks(rest.left(cut)));
        rest = rest.mid(cut);
        while (rest.startsWith(u' '))
            rest.remove(0, 1);
    }
    out.append(rest);
    return out;
}

// A file name made of the recipe's title: the characters no file system
// takes in a name become "_".
QString fileNameOf(const QString& title)
{
    QString name = title.trimmed();
    for (QChar& c : name) {
        if (QStringView(u"\\/:*?\"<>|").contains(c) || c.unicode() < 0x20)
            c = u'_';
    }
    return name.isEmpty() ? u"recept"_s : name;
}

double basePortions(const QString& portions)
{
    const double base = ParseLenientNumber(portions);
    return base < 0.001 ? 1.0 : base;
}

} // namespace

QString gramsPerPortion(const Registration& reg, const QString& portions)
{
    double total = 0;
    for (int row = Registration::FirstRow; row <= Registration::LastRow; ++row)
        if (reg.current(row).inUse())
            total += double(reg.current(row).grams);
    const double p = ParseLenientNumber(portions);
    if (p <= 0.01)
        return u"-"_s;
    return QString::number(static_cast<qint64>(std::llround(total / p)));
}

RecipePrintInput input(const RecipeWork& work, double wanted)
{
    const RecipeForm& form = work.recipes.recipe.form;
    const Registration& reg = work.registration;
    const MealTotals& totals = work.totals;
    RecipePrintInput in;
    in.language = &work.language;
    in.basePortions = ParseLenientNumber(form.portions);
    in.wantedPortions = wanted;
    in.danish = work.language.number == 3;
    in.gramsPerPortion = gramsPerPortion(reg, form.portions);
    in.method = form.method;
    in.extra = form.extra1;
    const int meal = std::clamp(reg.currentMeal, 0, Registration::Meals - 1);
    const int day = std::clamp(reg.currentDay, 0, Registration::Days - 1);
    // The meal's sums over the included days, for one portion of the base.
    const MealTotals::Values& sum = totals.periodMealSum[std::size_t(meal)];
    const double base = basePortions(form.portions);
    in.kj = double(sum[Nutrient::EnergyKj]) / base;
    in.kcal = double(sum[Nutrient::EnergyKcal]) / base;
    in.protein = double(sum[Nutrient::Protein]) / base;
    in.fat = double(sum[Nutrient::Fat]) / base;
    in.carbohydrate = double(sum[Nutrient::Carbohydrate]) / base;
    const EnergyShares& shares = totals.mealEnergy[std::size_t(day)][std::size_t(meal)];
    in.proteinShare = double(shares[EnergyShares::Protein]);
    in.fatShare = double(shares[EnergyShares::Fat]);
    in.carbohydrateShare = double(shares[EnergyShares::Carbohydrate]);
    // The finished weight is printed only for the meal it was weighed for.
    if (const std::optional<double> cooked = work.recipes.recipe.cookedWeightIn(day, meal))
        in.cookedWeight = *cooked;
    return in;
}

QStringList detailTexts(const RecipePrintLine& line)
{
    if (line.measure.isEmpty() && line.weight.isEmpty())
        return wrapped(line.text, LineWidth);
    QString amounts = line.weight.trimmed().rightJustified(WeightWidth);
    if (!line.measure.isEmpty())
        amounts += u"   "_s + line.measure;
    // A name fills its column with at least one blank before the weight.
    if (line.text.size() < NameWidth)
        return {withoutTrailingBlanks(line.text.leftJustified(NameWidth) + amounts)};
    return {withoutTrailingBlanks(line.text), withoutTrailingBlanks(QString(NameWidth, u' ') + amounts)};
}

ReportDocument document(const RecipeWork& work, double wanted, const QDate& date)
{
    const RecipeForm& form = work.recipes.recipe.form;
    const RecipePrintInput in = input(work, wanted);
    const double shown = wanted < 0.01 ? basePortions(form.portions) : wanted;

    ReportDocument doc;
    doc.texts = ReportTexts::of(work.language);
    doc.heading = work.ownerText + u"  "_s + QLocale::system().toString(date, QLocale::ShortFormat);
    doc.lines.beginGroup(form.title.trimmed().isEmpty() ? u"Recept"_s : form.title);
    doc.lines.append(u"Livsmedel"_s.leftJustified(NameWidth) +
                     (QString::number(shown) + u" port."_s).rightJustified(WeightWidth));
    doc.lines.appendEmpty();
    for (const RecipePrintLine& line : RecipePrint::lines(work.registration, in))
        for (const QString& text : detailTexts(line))
            doc.lines.append(text);
    return doc;
}

Result print(const RecipeWork& work, RecipeOutput output, ReportWriter& writer)
{
    Dialogs& dialogs = work.dialogs;
    RecipeState& state = work.recipes;
    Result result;
    const std::optional<QString> answer =
        dialogs.input(languageText(work.language, u"Hur många portioner ska du göra?"_s),
                      languageText(work.language, u"Grundreceptet är på "_s) + state.recipe.form.portions +
                          u" portioner."_s,
                      state.lastPrintPortions, false);
    if (!answer)
        return result;
    state.lastPrintPortions = *answer;
    result.document = document(work, ParseLenientNumber(*answer), QDate::currentDate());
    if (output == RecipeOutput::Preview) {
        result.outcome = Outcome::Preview;
        return result;
    }

    const ReportFormat format = output == RecipeOutput::Pdf ? ReportFormat::Pdf : ReportFormat::Rtf;
    ReportSaving::saveToFile(dialogs, writer, format, u"Spara receptet som"_s, work.registrationFolder,
                             fileNameOf(state.recipe.form.title) + u'.' + ReportFiles::extension(format),
                             result);
    return result;
}

} // namespace RecipeReport
