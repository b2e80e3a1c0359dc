#include "recipes/RecipeEditing.h"

#include "base/Dialogs.h"
#include "catalogue/CatalogueLoader.h"
#include "catalogue/FoodCatalogue.h"
#include "lang/LanguageText.h"
#include "recipes/Kodgram.h"
#include "recipes/RecipeState.h"
#include "recipes/RecipeTable.h"
#include "recipes/RecipeUnderWork.h"
#include "recipes/RecipeWork.h"
#include "registration/FoodLookup.h"
#include "registration/MealTotals.h"
#include "registration/Registration.h"
#include "tables/TableLayout.h"
#include "tables/TableStore.h"
#include "text/LenientNumber.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace RecipeEditing
{
namespace
{

// Whole grams as stored: rounded half away from zero, no decimals.
QString wholeNumber(float value)
{
    return QString::number(static_cast<qint64>(std::llround(double(value))));
}

// Why the current meal cannot be stored as a recipe; empty when it can.
QString ingredientProblem(const RecipeWork& work)
{
    const Registration& reg = work.registration;
    bool any = false;
    QStringList gone;
    for (int row = Registration::FirstRow; row <= Registration::LastRow; ++row) {
        const MealRow& r = reg.current(row);
        if (!r.inUse())
            continue;
        any = true;
        // "!" ends a code and ";" ends an entry: such a text row could not be read back.
        const QString code = r.code.toString();
        if (code.contains(u'!') || code.contains(u';') || r.unit.toString().contains(u';'))
            return u"Raden \"%1\" innehåller ! eller ; och kan inte sparas i ett recept."_s.arg(code);
        // A recipe keeps only the code: a food that has left the tables
        // since it was put in the meal would load as an empty row.
        if (!code.contains(u':') && !FoodLookup::find(work.tables, FoodLookup::recipeOrder(), code))
            gone.append(code);
    }
    if (!any)
        return u"Måltiden är tom: ett recept måste ha minst en rad."_s;
    if (!gone.isEmpty())
        return u"Receptet sparades inte: livsmedel med nr %1 finns inte längre i tabellerna. "
               "Ta bort raden eller byt livsmedlet först."_s.arg(gone.join(u", "_s));
    return {};
}

// Why a title cannot be stored; empty when it can.
QString titleProblem(const QString& title)
{
    if (title.trimmed().isEmpty())
        return u"Du måste ange en rubrik"_s;
    if (title.size() > MaxTitleLength)
        return u"Rubriken får vara högst %1 tecken lång."_s.arg(MaxTitleLength);
    // The food list carries the code of an item between braces after its
    // name; with the start marker the title becomes a text row of the meal,
    // whose code ends at "!" and ";" when the meal is stored as a recipe; the
    // list files hold one item per line.
    for (const QChar c : title) {
        if (c == u'{' || c == u'}' || c == u'!' || c == u';' || c.unicode() < 0x20)
            return u"Rubriken får inte innehålla { } ! ; eller radbrytningar."_s;
    }
    return {};
}

// Grams of the rows in use of the current meal.
double rawWeight(const Registration& reg)
{
    double sum = 0;
    for (int row = Registration::FirstRow; row <= Registration::LastRow; ++row)
        if (reg.current(row).inUse())
            sum += double(reg.current(row).grams);
    return sum;
}

} // namespace

NutrientValues perHundredGrams(const NutrientValues& mealSum, double rawGrams, double finishedGrams)
{
    NutrientValues out{};
    if (finishedGrams <= 0)
        return out;
    std::array<double, Nutrient::Count> total{};
    for (int i = 0; i < Nutrient::Count; ++i)
        total[std::size_t(i)] = double(mealSum[std::size_t(i)]);
    // What cooking changes is water: what boils off leaves the water, what
    // rice or pasta takes up joins it (the yield-factor practice for
    // composite dishes). Everything else stays in the dish.
    double& water = total[Nutrient::Water];
    water = std::max(0.0, water - (rawGrams - finishedGrams));
    for (int i = 0; i < Nutrient::Count; ++i)
        out[std::size_t(i)] = float(total[std::size_t(i)] * 100.0 / finishedGrams);
    return out;
}

std::optional<double> cookedWeightOf(const RecipeForm& form)
{
    if (form.cookedWeight.trimmed().isEmpty())
        return std::nullopt;
    return ParseLenientNumber(form.cookedWeight);
}

QString gramsText(double grams)
{
    const double tenths = std::round(grams * 10);
    if (std::fmod(tenths, 10) == 0)
        return QString::number(static_cast<qint64>(tenths / 10));
    return QString::number(tenths / 10, 'f', 1);
}

QString weightChangeText(const Registration& reg, const RecipeForm& form)
{
    const double raw = rawWeight(reg);
    QString text = u"Rå vikt %1 g"_s.arg(gramsText(raw));
    const std::optional<double> cooked = cookedWeightOf(form);
    if (!cooked)
        return text;
    if (*cooked < 0.1)
        return text + u", färdig vikt ogiltig"_s;
    text += u", färdig %1 g"_s.arg(gramsText(*cooked));
    if (raw >= 0.1) {
        double change = std::round((*cooked - raw) / raw * 100);
        if (change == 0)
            change = 0; // no "-0"
        text += u": viktförändring %1%2 %"_s.arg(change > 0 ? u"+"_s : QString()).arg(change, 0, 'f', 0);
    }
    return text;
}

QString encodeIngredients(const Registration& reg)
{
    QList<KodgramEntry> entries;
    for (int row = Registration::FirstRow; row <= Registration::LastRow; ++row) {
        const MealRow& r = reg.current(row);
        if (!r.inUse())
            continue;
        entries.append(
            {r.code.toString(), wholeNumber(r.grams), wholeNumber(r.unitWeight), r.unit.toString()});
    }
    return Kodgram::format(entries);
}

void reloadRecipeSections(const RecipeWork& work)
{
    CatalogueLoader::loadRecipes(work.tables, work.catalogue);
    work.catalogueChanged();
}

bool saveRecipe(const RecipeWork& work, Register target)
{
    Dialogs& dialogs = work.dialogs;
    const RecipeForm& form = work.recipes.recipe.form;
    const bool general = target == Register::General;

    if (const QString problem = titleProblem(form.title); !problem.isEmpty()) {
        dialogs.message(languageText(work.language, problem));
        return false;
    }
    if (general &&
        dialogs.askYesNoCancel(u"Säkert du vill spara i ALLMÄNNA RECEPTREGISTRET?"_s) != Dialogs::Answer::Yes)
        return false;
    if (const QString problem = ingredientProblem(work); !problem.isEmpty()) {
        dialogs.message(problem);
        return false;
    }
    // The portions field holds a whole number of portions, at least one;
    // empty means one portion.
    std::optional<int> portions;
    if (!form.portions.trimmed().isEmpty()) {
        bool ok = false;
        const int n = form.portions.trimmed().toInt(&ok);
        if (!ok || n < 1) {
            dialogs.message(
                u"Antal portioner måste vara ett helt tal, minst 1 (\"%1\" går inte)."_s.arg(form.portions));
            return false;
        }
        portions = n;
    }
    const Registration& reg = work.registration;
    RecipeUnderWork& recipe = work.recipes.recipe;
    // A finished weight weighed for another meal's amounts is not this meal's.
    std::optional<double> cooked;
    if (recipe.belongsTo(reg.currentDay, reg.currentMeal))
        cooked = cookedWeightOf(form);
    if (cooked && *cooked < 0.1) {
        dialogs.message(
            u"Färdig vikt måste vara ett antal gram större än 0 (\"%1\" går inte)."_s.arg(form.cookedWeight));
        return false;
    }

    TableStore& store = work.tables;
    const QString table = QString::fromUtf16(general ? RecipeTable::General : RecipeTable::Own);
    const bool exists = RecipeTable::find(store, table, form.title).has_value();
    if (exists) {
        if (dialogs.askYesNo(
                languageText(work.language, u"Recept med detta namn finns redan, vill du ersätta det?"_s)) !=
            Dialogs::Answer::Yes)
            return false;
    } else if (RecipeTable::count(store, table) >= FoodCatalogue::RecipeCapacity) {
        dialogs.message(
            u"Receptregistret är fullt: det rymmer högst %1 recept."_s.arg(FoodCatalogue::RecipeCapacity));
        return false;
    }

    RecipeRecord rec;
    rec.title = form.title;
    rec.group1 = form.group1.left(30);
    rec.group2 = form.group2.left(30);
    rec.kodgram = encodeIngredients(work.registration);
    rec.description = form.method;
    rec.portions = portions;
    if (cooked)
        rec.reserv3 = gramsText(*cooked);
    if (!general) {
        rec.reserv1 = form.extra1.left(250);
        rec.reserv2 = form.extra2.left(50);
    }
    // One transaction per stored recipe: a refused write leaves the table as it was.
    QSqlDatabase db = store.database();
    const bool transaction = db.transaction();
    const bool written =
        exists ? RecipeTable::update(store, table, rec, general) : RecipeTable::insert(store, table, rec);
    if (!written || (transaction && !db.commit())) {
        const QString error = db.lastError().text();
        if (transaction)
            db.rollback();
        dialogs.message(u"Receptet kunde inte sparas: %1"_s.arg(error));
        return false;
    }
    // The recipe under work is now the stored one: a delete finds it in the
    // register it went to, and its fields describe this meal's rows.
    recipe.sourceRegister =
        QString::fromUtf16(general ? RecipeUnderWork::GeneralRegister : RecipeUnderWork::OwnRegister);
    recipe.placeIn(reg.currentDay, reg.currentMeal);
    reloadRecipeSections(work);
    dialogs.message(general ? form.title + u" upplagd i allmänna receptregistret."_s
                            : form.title + languageText(work.language, u" upplagt i egna receptregistret"_s));
    return true;
}

bool deleteRecipe(const RecipeWork& work)
{
    Dialogs& dialogs = work.dialogs;
    RecipeState& state = work.recipes;
    const QString title = state.recipe.form.title;
    if (dialogs.askYesNo(languageText(work.language, u"Säkert att du vill radera "_s) + title) !=
        Dialogs::Answer::Yes)
        return false;
    // The recipe the window shows is deleted from the register it belongs
    // to; one composed in the meal and never stored looks in the general one.
    const bool own = state.recipe.sourceRegister == QString::fromUtf16(RecipeUnderWork::OwnRegister);
    const QString table = QString::fromUtf16(own ? RecipeTable::Own : RecipeTable::General);
    const bool removed = RecipeTable::remove(work.tables, table, title);
    if (!removed)
        dialogs.message(u"Cannot find "_s + title);
    state.recipe.form.method.clear();
    state.recipe.form.title.clear();
    state.recipe.sourceRegister.clear();
    reloadRecipeSections(work);
    return removed;
}

bool divideMeal(const RecipeWork& work)
{
    Dialogs& dialogs = work.dialogs;
    const std::optional<QString> answer = dialogs.input(
        u"Dela ner ett recept till 1 port"_s,
        languageText(work.language, u"Ange hur många portioner receptet är beräknat för: "_s), u"4"_s, false);
    if (!answer)
        return false;
    if (dialogs.askYesNo(u"Alla vikter i den pågående måltiden kommer nu att divideras med "_s + *answer +
                         u" ?"_s) == Dialogs::Answer::No)
        return false;
    const double n = ParseLenientNumber(*answer);
    if (n < 0.01) {
        dialogs.message(u"Fel antal portioner"_s);
        return false;
    }
    Registration& reg = work.registration;
    reg.takeUndoCopy();
    for (int row = Registration::FirstRow; row <= Registration::LastRow; ++row) {
        if (reg.current(row).inUse())
            reg.editCurrent(row).grams = float(double(reg.current(row).grams) / n);
    }
    // The finished weight and the portions of the recipe in this meal
    // describe its amounts, so they follow them; a recipe of another meal
    // keeps its own.
    RecipeUnderWork& recipe = work.recipes.recipe;
    if (recipe.belongsTo(reg.currentDay, reg.currentMeal))
        recipe.dividedDown(n);
    reg.modified = true;
    work.recalculate();
    return true;
}

bool storeMealAsFood(const RecipeWork& work)
{
    Dialogs& dialogs = work.dialogs;
    if (dialogs.askYesNoCancel(languageText(
            work.language, u"Vill du lägga upp denna måltid som artikel i livsmedelsregistret?"_s)) !=
        Dialogs::Answer::Yes)
        return false;
    const std::optional<QString> name = dialogs.input(
        QString(), languageText(work.language, u"Skriv namnet på den nya artikeln: "_s), {}, false);
    if (!name)
        return false;
    const std::vector<TableLayout::Field>& fields =
        TableLayout::foodFields(TableLayout::FoodTableKind::National);
    const int nameLength = fields[TableLayout::Livsmedel].length;
    if (name->trimmed().isEmpty() || name->trimmed().compare(u"RESERV"_s, Qt::CaseInsensitive) == 0 ||
        name->contains(u'{') || name->contains(u'}') || (nameLength > 0 && name->size() > nameLength)) {
        dialogs.message(
            u"Artikeln behöver ett namn på högst %1 tecken, utan { och }, som inte är RESERV."_s.arg(
                nameLength));
        return false;
    }

    const Registration& reg = work.registration;
    // The weight offered is the finished weight of the recipe in this meal,
    // else the meal's own gram sum: a weight weighed for another meal's
    // amounts would make the food as many times too dense.
    const std::optional<double> cooked = work.recipes.recipe.cookedWeightIn(reg.currentDay, reg.currentMeal);
    const double raw = rawWeight(reg);
    const QString offered = cooked && *cooked >= 0.1
                                ? gramsText(*cooked)
                                : QString::number(static_cast<qint64>(std::llround(raw)));
    const std::optional<QString> finished =
        dialogs.input(languageText(work.language, u"Alla artiklar läggs upp per 100 gram"_s),
                      languageText(work.language, u"Ange vad det färdiga receptet väger"_s), offered, false);
    if (!finished)
        return false;
    const double finishedGrams = ParseLenientNumber(*finished);
    const double w = finishedGrams / 100.0;
    if (w < 0.001) {
        dialogs.message(u"Felaktig vikt"_s);
        return false;
    }

    TableStore& store = work.tables;
    QSqlDatabase db = store.database();
    // Own foods are created only in reserved records, the first one in code order.
    QSqlQuery find(db);
    find.setForwardOnly(true);
    if (!find.exec(u"SELECT rowid, \"Livsmedel\" FROM \"egna\" ORDER BY \"Kod\""_s)) {
        dialogs.message(u"Tabellen egna kan inte läsas: %1"_s.arg(find.lastError().text()));
        return false;
    }
    QVariant rowid;
    while (find.next()) {
        const QString current = find.value(1).toString().trimmed();
        if (current.isEmpty() || current.toUpper() == u"RESERV"_s) {
            rowid = find.value(0);
            break;
        }
    }
    find.finish();
    if (!rowid.isValid()) {
        dialogs.message(u"Det finns ingen ledig RESERV-post i egna livsmedel, så artikeln lades inte upp."_s);
        return false;
    }

    const NutrientValues per100 =
        perHundredGrams(work.totals.mealSum[reg.currentDay][reg.currentMeal], raw, finishedGrams);
    QString sql = u"UPDATE \"egna\" SET %1 = ?, %2 = ?, %3 = ?"_s.arg(
        TableLayout::quoted(fields[TableLayout::Livsmedel].name),
        TableLayout::quoted(fields[TableLayout::Portionsstorlek].name),
        TableLayout::quoted(fields[TableLayout::Enhet].name));
    for (int i = TableLayout::FirstNutrient; i <= TableLayout::LastNutrient; ++i)
        sql += u", %1 = ?"_s.arg(TableLayout::quoted(fields[std::size_t(i)].name));
    sql += u" WHERE rowid = ?"_s;
    QSqlQuery update(db);
    update.prepare(sql);
    update.addBindValue(*name);
    update.addBindValue(finishedGrams);
    update.addBindValue(u"port"_s);
    for (int i = 0; i < Nutrient::Count; ++i)
        update.addBindValue(double(per100[std::size_t(i)]));
    update.addBindValue(rowid);
    if (!update.exec()) {
        dialogs.message(u"Artikeln kunde inte sparas: %1"_s.arg(update.lastError().text()));
        return false;
    }
    // The own-food section is read again, so the new food is listed and can
    // be added at once: its code is the record's key, which never changes.
    CatalogueLoader::loadOwn(store, work.catalogue);
    work.catalogueChanged();
    dialogs.message(u"\""_s + *name + u"\"  är upplagt och kan användas direkt."_s);
    return true;
}

} // namespace RecipeEditing
