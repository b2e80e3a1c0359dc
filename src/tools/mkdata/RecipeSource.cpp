#include "RecipeSource.h"

#include "recipes/RecipeEditing.h"
#include "registration/MealRow.h"
#include "registration/Registration.h"
#include "tables/TableLayout.h"
#include "text/Cp1252.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <memory>

using namespace Qt::StringLiterals;

namespace RecipeSource
{
namespace
{

// The recipe table's group fields hold 30 characters; a longer group is
// refused rather than cut, so that what the source says is what ships.
constexpr int MaxGroupLength = 30;

// A positive whole number of at most six digits (no sign, point or blank).
std::optional<int> wholeNumber(const QString& text)
{
    static const QRegularExpression digits(u"^[0-9]{1,6}$"_s);
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    return text.toInt();
}

// Registration files and the meal grid hold texts in Windows-1252: a
// character it has no byte for would come back as "?".
bool fitsCodePage(const QString& text)
{
    return Cp1252::decode(Cp1252::encode(text)) == text;
}

QString titleProblem(const QString& title)
{
    if (title.isEmpty())
        return u"the recipe has no title"_s;
    if (title.size() > RecipeEditing::MaxTitleLength)
        return u"the title \"%1\" is longer than %2 characters (the food list lists and finds a "
               "recipe by its first %2)"_s.arg(title, QString::number(RecipeEditing::MaxTitleLength));
    // ";" separates the fields of the program's text files and "{" "}" carry
    // a food-list line's code.
    for (const QChar c : {u';', u'{', u'}'}) {
        if (title.contains(c))
            return u"the title \"%1\" contains \"%2\""_s.arg(title, c);
    }
    if (!fitsCodePage(title))
        return u"the title \"%1\" has a character that Windows-1252 cannot hold"_s.arg(title);
    return {};
}

std::optional<Ingredient> parseIngredient(const QString& value, int line, QString& error)
{
    const QStringList parts = value.split(u'|');
    if (parts.size() < 3 || parts.size() > 4) {
        error = u"line %1: an ingredient is \"code | grams | name\" or \"code | grams | name | unit "
                "grams-per-unit\""_s.arg(line);
        return std::nullopt;
    }
    Ingredient in;
    in.line = line;
    in.code = parts[0].trimmed();
    in.name = parts[2].trimmed();
    if (in.code.isEmpty() || in.name.isEmpty()) {
        error = u"line %1: an ingredient without a code or a name"_s.arg(line);
        return std::nullopt;
    }
    const std::optional<int> grams = wholeNumber(parts[1].trimmed());
    if (!grams || *grams < 1) {
        error = u"line %1: the grams \"%2\" are not a whole number of at least 1"_s.arg(line).arg(
            parts[1].trimmed());
        return std::nullopt;
    }
    in.grams = *grams;
    if (parts.size() == 4) {
        const QString unitPart = parts[3].trimmed();
        const qsizetype blank = unitPart.lastIndexOf(u' ');
        const std::optional<int> weight =
            blank > 0 ? wholeNumber(unitPart.mid(blank + 1)) : std::optional<int>();
        if (!weight || *weight < 1) {
            error = u"line %1: the unit \"%2\" is not a unit name and its whole grams per unit, "
                    "such as \"dl 65\""_s.arg(line)
                        .arg(unitPart);
            return std::nullopt;
        }
        in.unit = unitPart.left(blank).trimmed();
        in.unitWeight = *weight;
        // The meal row holds the unit name in a fixed field, and ";" would end
        // the stored ingredient entry.
        constexpr int unitCapacity = decltype(MealRow::unit)::Capacity;
        if (in.unit.size() > unitCapacity || in.unit.contains(u';') || !fitsCodePage(in.unit)) {
            error = u"line %1: the unit name \"%2\" must have at most %3 characters of Windows-1252 "
                    "and no \";\""_s.arg(QString::number(line), in.unit, QString::number(unitCapacity));
            return std::nullopt;
        }
    }
    return in;
}

// What a finished block still lacks; empty when it is complete.
QString blockProblem(const Recipe& r)
{
    if (r.portions < 1)
        return u"the recipe \"%1\" has no \"portioner:\""_s.arg(r.title);
    if (r.ingredients.empty())
        return u"the recipe \"%1\" has no ingredient"_s.arg(r.title);
    if (r.ingredients.size() > std::size_t(MaxIngredients))
        return u"the recipe \"%1\" has %2 ingredients; a meal holds at most %3 besides the "
               "recipe's marker rows"_s.arg(r.title, QString::number(r.ingredients.size()),
                                            QString::number(MaxIngredients));
    if (r.method.isEmpty())
        return u"the recipe \"%1\" has no method (\"arbetsgång:\" and its lines)"_s.arg(r.title);
    return {};
}

} // namespace

std::optional<std::vector<Recipe>> parse(const QByteArray& utf8, QString& error)
{
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decode(utf8);
    if (decode.hasError()) {
        error = u"the text is not UTF-8"_s;
        return std::nullopt;
    }
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const QStringList lines = text.split(u'\n');

    std::vector<Recipe> recipes;
    QHash<QString, int> titleLines; // folded title -> line
    std::optional<Recipe> current;
    bool inMethod = false;
    QStringList keysSeen;

    auto finish = [&]() -> bool {
        if (!current)
            return true;
        if (const QString problem = blockProblem(*current); !problem.isEmpty()) {
            error = u"line %1: %2"_s.arg(current->line).arg(problem);
            return false;
        }
        recipes.push_back(std::move(*current));
        current.reset();
        return true;
    };

    for (int i = 0; i < lines.size(); ++i) {
        const int line = i + 1;
        QString raw = lines[i];
        if (raw.endsWith(u'\r'))
            raw.chop(1);
        const QString trimmed = raw.trimmed();
        if (trimmed.isEmpty()) {
            if (!finish())
                return std::nullopt;
            inMethod = false;
            continue;
        }
        if (trimmed.startsWith(u'#'))
            continue;
        // A method runs to the end of its block, so a missing blank line would
        // silently make the next recipe part of this one's method, and an
        // ingredient written after the method would never be counted.
        static const QRegularExpression keyLine(
            u"^(recept|grupp1|grupp2|portioner|ingrediens|arbetsgång)\\s*:"_s,
            QRegularExpression::CaseInsensitiveOption);
        if (current && inMethod) {
            if (const QRegularExpressionMatch m = keyLine.match(trimmed); m.hasMatch()) {
                error = m.captured(1).compare(u"recept"_s, Qt::CaseInsensitive) == 0
                            ? u"line %1: \"recept:\" inside a recipe; recipes are separated by a blank line"_s
                                  .arg(line)
                            : u"line %1: \"%2:\" inside the method; the method is the last part of a recipe"_s
                                  .arg(QString::number(line), m.captured(1));
                return std::nullopt;
            }
        }
        if (current && inMethod) {
            if (trimmed.size() > MaxMethodLineLength) {
                error = u"line %1: a method line longer than %2 characters (each is one line of "
                        "the recipe print)"_s.arg(line)
                            .arg(MaxMethodLineLength);
                return std::nullopt;
            }
            if (!fitsCodePage(trimmed)) {
                error = u"line %1: the method has a character that Windows-1252 cannot hold"_s.arg(line);
                return std::nullopt;
            }
            current->method.append(trimmed);
            continue;
        }
        const qsizetype colon = trimmed.indexOf(u':');
        if (colon < 0) {
            error = u"line %1: \"key: value\" expected"_s.arg(line);
            return std::nullopt;
        }
        const QString key = trimmed.left(colon).trimmed().toLower();
        const QString value = trimmed.mid(colon + 1).trimmed();

        if (!current) {
            if (key != u"recept") {
                error = u"line %1: a recipe starts with \"recept:\" and its title"_s.arg(line);
                return std::nullopt;
            }
            keysSeen.clear();
        } else if (key == u"recept") {
            error =
                u"line %1: \"recept:\" inside a recipe; recipes are separated by a blank line"_s.arg(line);
            return std::nullopt;
        }
        if (key != u"ingrediens") {
            if (keysSeen.contains(key)) {
                error = u"line %1: \"%2:\" given twice in one recipe"_s.arg(line).arg(key);
                return std::nullopt;
            }
            keysSeen.append(key);
        }

        if (key == u"recept") {
            if (const QString problem = titleProblem(value); !problem.isEmpty()) {
                error = u"line %1: %2"_s.arg(line).arg(problem);
                return std::nullopt;
            }
            const QString folded = value.toCaseFolded();
            if (titleLines.contains(folded)) {
                error =
                    u"line %1: the title \"%2\" is used twice (also on line %3); a title names one "
                    "recipe"_s.arg(QString::number(line), value, QString::number(titleLines.value(folded)));
                return std::nullopt;
            }
            titleLines.insert(folded, line);
            current = Recipe();
            current->title = value;
            current->line = line;
        } else if (key == u"grupp1" || key == u"grupp2") {
            if (value.size() > MaxGroupLength || !fitsCodePage(value)) {
                error = u"line %1: the group \"%2\" must have at most %3 characters of Windows-1252"_s.arg(
                    QString::number(line), value, QString::number(MaxGroupLength));
                return std::nullopt;
            }
            (key == u"grupp1" ? current->group1 : current->group2) = value;
        } else if (key == u"portioner") {
            const std::optional<int> n = wholeNumber(value);
            if (!n || *n < 1) {
                error = u"line %1: the portions \"%2\" are not a whole number of at least 1"_s.arg(line).arg(
                    value);
                return std::nullopt;
            }
            current->portions = *n;
        } else if (key == u"ingrediens") {
            std::optional<Ingredient> in = parseIngredient(value, line, error);
            if (!in)
                return std::nullopt;
            current->ingredients.push_back(std::move(*in));
        } else if (key == u"arbetsgång") {
            inMethod = true;
            if (!value.isEmpty())
                current->method.append(value);
        } else {
            error = u"line %1: unknown key \"%2:\""_s.arg(line).arg(key);
            return std::nullopt;
        }
    }
    if (!finish())
        return std::nullopt;
    return recipes;
}

std::optional<std::vector<RecipeRecord>> toRecords(const std::vector<Recipe>& recipes,
                                                   const std::vector<RowConversion::Record>& national,
                                                   QString& error)
{
    QHash<QString, const RowConversion::Record*> byCode;
    for (const RowConversion::Record& r : national)
        byCode.insert(r.at(TableLayout::Kod).toString(), &r);

    // The ingredients are put into a meal and written out by the program's
    // own encoder, so a shipped recipe is stored exactly as the program would
    // store the same meal.
    auto registration = std::make_unique<Registration>();
    std::vector<RecipeRecord> records;
    records.reserve(recipes.size());
    for (const Recipe& recipe : recipes) {
        registration->startFresh();
        int row = Registration::FirstRow;
        for (const Ingredient& in : recipe.ingredients) {
            const RowConversion::Record* food = byCode.value(in.code);
            if (!food) {
                static const QRegularExpression digits(u"^[0-9]+$"_s);
                const QString hint =
                    digits.match(in.code).hasMatch()
                        ? u" (the table writes its codes with \"_\" after the first digit, as 1_234)"_s
                        : QString();
                error = u"line %1: recipe \"%2\": the food code %3 is not in the national table%4"_s.arg(
                    QString::number(in.line), recipe.title, in.code, hint);
                return std::nullopt;
            }
            const QString tableName = food->at(TableLayout::Livsmedel).toString();
            if (tableName != in.name) {
                error = u"line %1: recipe \"%2\": food %3 is \"%4\" in the national table, not \"%5\""_s.arg(
                    QString::number(in.line), recipe.title, in.code, tableName, in.name);
                return std::nullopt;
            }
            MealRow& r = registration->editCurrent(row++);
            r = MealRow();
            r.code.set(in.code);
            r.name.set(tableName);
            r.grams = float(in.grams);
            if (in.unit.isEmpty()) {
                // A loaded ingredient without a unit of its own shows the food's.
                r.unit.set(food->at(TableLayout::Enhet).toString());
                r.unitWeight = food->at(TableLayout::Portionsstorlek).toFloat();
            } else {
                r.unit.set(in.unit);
                r.unitWeight = float(in.unitWeight);
            }
        }
        RecipeRecord rec;
        rec.title = recipe.title;
        rec.group1 = recipe.group1;
        rec.group2 = recipe.group2;
        rec.kodgram = RecipeEditing::encodeIngredients(*registration);
        rec.description = recipe.method.join(u'\n');
        rec.portions = recipe.portions;
        records.push_back(std::move(rec));
    }
    return records;
}

std::optional<std::vector<RecipeRecord>>
readFile(const QString& path, const std::vector<RowConversion::Record>& national, QString& error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        error = u"%1: cannot be read: %2"_s.arg(path, f.errorString());
        return std::nullopt;
    }
    const std::optional<std::vector<Recipe>> recipes = parse(f.readAll(), error);
    std::optional<std::vector<RecipeRecord>> records;
    if (recipes)
        records = toRecords(*recipes, national, error);
    if (!records)
        error = path + u": "_s + error;
    return records;
}

} // namespace RecipeSource
