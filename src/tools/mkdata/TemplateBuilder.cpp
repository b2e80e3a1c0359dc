#include "TemplateBuilder.h"

#include "CsvReader.h"
#include "HouseholdUnits.h"
#include "RecipeSource.h"
#include "RowConversion.h"
#include "TableWriter.h"
#include "TextFiles.h"
#include "norms/PerKgNorm.h"
#include "tables/TableLayout.h"
#include "tables/TableStore.h"
#include "text/TextFile.h"

#include <QDir>
#include <QFile>
#include <filesystem>
#include <functional>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace TemplateBuilder
{
namespace
{

using Records = std::vector<RowConversion::Record>;
using Converter = std::function<std::optional<Records>(const Csv::Table&, QString&)>;

std::optional<Records> readRecords(const QString& path, const Converter& convert, QString& error,
                                   QChar separator = u',')
{
    const std::optional<Csv::Table> table = Csv::readFile(path, error, separator);
    if (!table)
        return std::nullopt;
    std::optional<Records> records = convert(*table, error);
    if (!records)
        error = path + u": "_s + error;
    return records;
}

struct TextOutput {
    QString name;
    QByteArray bytes;
};

std::optional<TextOutput>
readText(const QString& dataDir, const QString& name,
         const std::function<std::optional<QByteArray>(const QByteArray&, QString&)>& convert, QString& error)
{
    const QString path = dataDir + u"/text/"_s + name;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        error = u"%1: cannot be read: %2"_s.arg(path, f.errorString());
        return std::nullopt;
    }
    std::optional<QByteArray> bytes = convert(f.readAll(), error);
    if (!bytes) {
        error = path + u": "_s + error;
        return std::nullopt;
    }
    return TextOutput{name, *bytes};
}

bool writeDatabase(const QString& path, const std::vector<std::pair<QString, const Records*>>& foodTables,
                   const std::vector<RecipeRecord>& generalRecipes, QString& error)
{
    TableStore store;
    if (!store.create(path)) {
        error = u"%1: cannot be created: %2"_s.arg(path, store.error());
        return false;
    }
    for (const auto& [table, records] : foodTables) {
        if (!TableWriter::writeFoodTable(store, table, *records, error))
            return false;
    }
    // The own recipes are the user's; the general ones ship with the recipes of data/recipes.
    for (const QString& table : TableLayout::recipeTableNames()) {
        const bool general = table == QString::fromUtf16(RecipeTable::General);
        if (!TableWriter::writeRecipeTable(store, table, error,
                                           general ? generalRecipes : std::vector<RecipeRecord>()))
            return false;
    }
    // The per-kg norms ship with their energy computed as the program does.
    if (!PerKgNorm::computePerKgEnergy(store)) {
        error = u"the energy of the per-kg norms cannot be computed"_s;
        return false;
    }
    store.close();
    return true;
}

// units.csv, the units of names added later (units_new_names.csv) and the
// default unit of every food (default_units.csv).
bool applyHouseholdUnits(const QString& folder, Records& national, QString& error)
{
    std::optional<HouseholdUnits::Table> units = HouseholdUnits::readFile(folder + u"/units.csv"_s, error);
    if (!units)
        return false;
    const QString newNamesPath = folder + u"/units_new_names.csv"_s;
    if (QFile::exists(newNamesPath)) {
        const std::optional<HouseholdUnits::Table> more = HouseholdUnits::readFile(newNamesPath, error);
        if (!more)
            return false;
        if (!HouseholdUnits::merge(*units, *more, error)) {
            error = newNamesPath + u": "_s + error;
            return false;
        }
    }
    const std::optional<HouseholdUnits::Defaults> defaults =
        HouseholdUnits::readDefaultsFile(folder + u"/default_units.csv"_s, error);
    if (!defaults)
        return false;
    if (!HouseholdUnits::apply(*units, *defaults, national, error)) {
        error = folder + u": "_s + error;
        return false;
    }
    return true;
}

} // namespace

bool build(const QString& dataDir, const QString& outDir, QString& error)
{
    // 1. Read and check every source.
    std::optional<Records> national =
        readRecords(dataDir + u"/slv/foods.csv"_s, RowConversion::foodRecords, error);
    if (!national)
        return false;
    // Household units and the default amounts they give, where the data
    // folder has them.
    const QString unitsPath = dataDir + u"/units/units.csv"_s;
    if (QFile::exists(unitsPath) && !applyHouseholdUnits(dataDir + u"/units"_s, *national, error))
        return false;
    // The general recipes, where the data folder has them; their ingredients
    // are checked against the national table just read.
    std::vector<RecipeRecord> generalRecipes;
    const QString recipesPath = dataDir + u"/recipes/recept2.txt"_s;
    if (QFile::exists(recipesPath)) {
        std::optional<std::vector<RecipeRecord>> recipes =
            RecipeSource::readFile(recipesPath, *national, error);
        if (!recipes)
            return false;
        generalRecipes = std::move(*recipes);
    }
    const std::optional<Records> older =
        readRecords(dataDir + u"/slv-2022/foods.csv"_s, RowConversion::foodRecords, error);
    if (!older)
        return false;
    const std::optional<Records> norms =
        readRecords(dataDir + u"/norms/normer.csv"_s, RowConversion::normRecords, error);
    if (!norms)
        return false;
    const std::optional<Records> perKg = readRecords(dataDir + u"/norms-per-kg/normkroppsvikt.csv"_s,
                                                     RowConversion::perKgNormRecords, error, u';');
    if (!perKg)
        return false;
    std::vector<TextOutput> texts;
    {
        const QString path = dataDir + u"/activities/aktiv.csv"_s;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            error = u"%1: cannot be read: %2"_s.arg(path, f.errorString());
            return false;
        }
        const std::optional<QByteArray> bytes = TextFiles::activityTable(f.readAll(), error);
        if (!bytes) {
            error = path + u": "_s + error;
            return false;
        }
        texts.push_back(TextOutput{u"aktiv.txt"_s, *bytes});
    }
    for (const auto& [name, convert] : {std::pair{u"nvnamn.txt"_s, &TextFiles::nutrientNames},
                                        std::pair{u"nvval.txt"_s, &TextFiles::nutrientSelection},
                                        std::pair{u"velkora.cfg"_s, &TextFiles::plainText},
                                        std::pair{u"synonymer.txt"_s, &TextFiles::plainText},
                                        std::pair{u"livsgrupper.txt"_s, &TextFiles::plainText}}) {
        std::optional<TextOutput> text = readText(dataDir, name, convert, error);
        if (!text)
            return false;
        texts.push_back(std::move(*text));
    }
    // The information texts, the language file and the four text packs are
    // shipped when the sources have them.
    for (const QString& name : {u"info.txt"_s, u"sprak.skv"_s, u"sprak_svenska.skv"_s,
                                u"sprak_engelska.skv"_s, u"sprak_danska.skv"_s, u"sprak_norska.skv"_s}) {
        if (!QFile::exists(dataDir + u"/text/"_s + name))
            continue;
        std::optional<TextOutput> text = readText(dataDir, name, &TextFiles::plainText, error);
        if (!text)
            return false;
        texts.push_back(std::move(*text));
    }
    // The user manual that "Hjälp" opens when no web address is set.
    if (QFile::exists(dataDir + u"/text/handbok.html"_s)) {
        std::optional<TextOutput> page = readText(dataDir, u"handbok.html"_s, &TextFiles::webPage, error);
        if (!page)
            return false;
        texts.push_back(std::move(*page));
    }
    const Records reserved = RowConversion::reservedOwnFoods(ReservedOwnFoods);
    const Records none;

    // 2. Build the database beside its final name.
    if (!QDir().mkpath(outDir)) {
        error = u"%1: the folder cannot be created"_s.arg(outDir);
        return false;
    }
    const QString finalPath = QDir(outDir).filePath(QString::fromLatin1(TableStore::DatabaseFileName));
    const QString partPath = finalPath + u".part"_s;
    const bool written = writeDatabase(partPath,
                                       {{u"livtab100"_s, &*national},
                                        {u"livtab2005"_s, &*older},
                                        {u"fabrikant"_s, &none},
                                        {u"egna"_s, &reserved},
                                        {u"dabas"_s, &none},
                                        {u"normer"_s, &*norms},
                                        {u"normkroppsvikt"_s, &*perKg}},
                                       generalRecipes, error);
    if (!written) {
        QFile::remove(partPath);
        error = partPath + u": "_s + error;
        return false;
    }

    // 3. The text files, each replaced atomically.
    for (const TextOutput& t : texts) {
        const QString path = QDir(outDir).filePath(t.name);
        if (!TextFile::writeBytes(path, t.bytes)) {
            QFile::remove(partPath);
            error = u"%1: cannot be written"_s.arg(path);
            return false;
        }
    }

    // 4. The finished database takes the place of the old one in one step.
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(partPath.toStdU16String()),
                            std::filesystem::path(finalPath.toStdU16String()), ec);
    if (ec) {
        QFile::remove(partPath);
        error = u"%1: cannot be renamed to %2: %3"_s.arg(partPath, finalPath,
                                                         QString::fromStdString(ec.message()));
        return false;
    }
    return true;
}

} // namespace TemplateBuilder
