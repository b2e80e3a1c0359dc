#include "catalogue/ArticleImport.h"

#include "catalogue/CatalogueLoader.h"
#include "catalogue/FoodCatalogue.h"
#include "catalogue/NumberCell.h"
#include "catalogue/Nutrients.h"
#include "base/Dialogs.h"
#include "tables/TableLayout.h"
#include "tables/TableStore.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace ArticleImport
{
namespace
{

// What a column of the supplier's file holds.
enum class Column { Name, Ean, Code, Company, Www, KJ, Kcal, Nutrient, Salt };

struct ColumnKind {
    Column column;
    int position = -1; // the field position for a nutrient
    QString title;     // how the preview names it
};

// Header names, lower-cased, with brackets, commas, "_" and "-" made blanks
// and the units g, mg, per 100 g left out: "Fett (g/100 g)" -> "fett".
QString normalised(const QString& header)
{
    QString h = header.toLower();
    for (QChar& c : h) {
        if (c == u'(' || c == u')' || c == u',' || c == u'_' || c == u'-' || c == u'/' || c == u'.' ||
            c == u':')
            c = u' ';
    }
    QStringList words = h.split(u' ', Qt::SkipEmptyParts);
    static const QSet<QString> dropped = {u"g"_s,    u"mg"_s, u"per"_s,  u"100"_s,
                                          u"100g"_s, u"ml"_s, u"100ml"_s};
    words.removeIf([](const QString& w) { return dropped.contains(w); });
    return words.join(u' ');
}

const QHash<QString, ColumnKind>& knownColumns()
{
    static const QHash<QString, ColumnKind> map = [] {
        QHash<QString, ColumnKind> m;
        const auto add = [&m](std::initializer_list<const char16_t*> names, ColumnKind kind) {
            for (const char16_t* n : names)
                m.insert(QString::fromUtf16(n), kind);
        };
        const auto nutrient = [](int index, const QString& title) {
            return ColumnKind{Column::Nutrient, TableLayout::FirstNutrient + index, title};
        };
        add({u"name", u"namn", u"benämning", u"artikelnamn", u"produktnamn", u"artikel", u"product",
             u"livsmedel"},
            {Column::Name, -1, u"namn"_s});
        add({u"ean", u"gtin", u"ean kod", u"ean13", u"ean nummer", u"streckkod"},
            {Column::Ean, -1, u"EAN"_s});
        add({u"kod", u"code"}, {Column::Code, -1, u"kod"_s});
        add({u"company", u"företag", u"tillverkare", u"manufacturer", u"leverantör", u"supplier",
             u"varumärke", u"brand"},
            {Column::Company, -1, u"företag"_s});
        add({u"www", u"url", u"webbadress", u"web"}, {Column::Www, -1, u"www"_s});
        add({u"energy kj", u"energi kj", u"kj"}, {Column::KJ, -1, u"energi kJ"_s});
        add({u"energy kcal", u"energi kcal", u"kcal"}, {Column::Kcal, -1, u"energi kcal"_s});
        add({u"protein"}, nutrient(Nutrient::Protein, u"protein"_s));
        add({u"fat", u"fett", u"fett totalt"}, nutrient(Nutrient::Fat, u"fett"_s));
        add({u"carbohydrate", u"carbohydrates", u"kolhydrat", u"kolhydrater"},
            nutrient(Nutrient::Carbohydrate, u"kolhydrat"_s));
        add({u"water", u"vatten"}, nutrient(Nutrient::Water, u"vatten"_s));
        add({u"saturated fat", u"mättat fett", u"mättade fettsyror", u"varav mättat fett"},
            nutrient(Nutrient::Saturated, u"mättat fett"_s));
        add({u"monounsaturated fat", u"enkelomättat fett", u"enkelomättade fettsyror"},
            nutrient(Nutrient::Monounsaturated, u"enkelomättat fett"_s));
        add({u"polyunsaturated fat", u"fleromättat fett", u"fleromättade fettsyror"},
            nutrient(Nutrient::Polyunsaturated, u"fleromättat fett"_s));
        add({u"fibre", u"fiber", u"fibrer", u"kostfiber"}, nutrient(Nutrient::Fibre, u"fibrer"_s));
        add({u"alcohol", u"alkohol"}, nutrient(Nutrient::Alcohol, u"alkohol"_s));
        add({u"sodium", u"natrium"}, nutrient(Nutrient::Sodium, u"natrium"_s));
        add({u"salt"}, {Column::Salt, -1, u"salt"_s});
        return m;
    }();
    return map;
}

QChar separatorOf(const QString& header)
{
    const qsizetype semicolons = header.count(u';');
    const qsizetype commas = header.count(u',');
    const qsizetype tabs = header.count(u'\t');
    if (tabs > semicolons && tabs > commas)
        return u'\t';
    return semicolons >= commas ? u';' : u',';
}

// One line split at the separator; a field in double quotes may hold the
// separator and doubled quotes. Nothing when a quote is not closed.
std::optional<QStringList> splitLine(const QString& line, QChar sep)
{
    if (!line.contains(u'"'))
        return line.split(sep);
    QStringList fields;
    QString field;
    bool quoted = false;
    bool wasQuoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < line.size() && line[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == u'"' && field.trimmed().isEmpty() && !wasQuoted) {
            quoted = true;
            wasQuoted = true;
            field.clear();
        } else if (c == sep) {
            fields.append(field);
            field.clear();
            wasQuoted = false;
        } else {
            field += c;
        }
    }
    if (quoted)
        return std::nullopt;
    fields.append(field);
    return fields;
}

QVariantList emptyRecord()
{
    QVariantList r;
    r.reserve(TableLayout::FoodFieldCount);
    for (int i = 0; i < TableLayout::FoodFieldCount; ++i)
        r.append(QVariant());
    return r;
}

QSet<QString> existingCodes(const TableStore& store, const QString& table)
{
    QSet<QString> codes;
    if (!store.isOpen())
        return codes;
    QSqlQuery q(store.database());
    q.setForwardOnly(true);
    if (q.exec(u"SELECT \"Kod\" FROM %1"_s.arg(TableLayout::quoted(table)))) {
        while (q.next())
            codes.insert(q.value(0).toString());
    }
    return codes;
}

} // namespace

QString tableOf(Target target)
{
    return target == Target::Commercial ? u"dabas"_s : u"fabrikant"_s;
}

int capacity(Target target)
{
    return (target == Target::Commercial ? FoodCatalogue::CommercialCapacity
                                         : FoodCatalogue::ManufacturerCapacity) -
           1;
}

Preview read(const QByteArray& bytes, Target target, const TableStore& store)
{
    Preview p;
    p.target = target;
    // One pass decodes the whole file; only a file that is not UTF-8 is
    // gone through line by line, to name the line.
    QStringDecoder whole(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = whole(bytes);
    if (whole.hasError()) {
        const QList<QByteArray> raw = bytes.split('\n');
        for (qsizetype i = 0; i < raw.size(); ++i) {
            QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            (void)QString(decode(raw[i]));
            if (decode.hasError()) {
                p.error = u"Filen är inte i teckenkodningen UTF-8 (rad %1 kan inte läsas). Spara den som "
                          "\"CSV UTF-8\" och importera igen."_s.arg(i + 1);
                return p;
            }
        }
    }
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString& l : lines) {
        if (l.endsWith(u'\r'))
            l.chop(1);
    }
    if (!lines.isEmpty() && lines.first().startsWith(QChar(0xFEFF)))
        lines.first().remove(0, 1);
    if (lines.isEmpty() || lines.first().trimmed().isEmpty()) {
        p.error = u"Filen är tom: rubrikraden saknas."_s;
        return p;
    }

    // The header: which column holds what.
    const QChar sep = separatorOf(lines.first());
    const std::optional<QStringList> header = splitLine(lines.first(), sep);
    if (!header) {
        p.error = u"Rad 1 (rubrikraden): ett citattecken avslutas inte."_s;
        return p;
    }
    std::vector<std::optional<ColumnKind>> columns;
    QHash<QString, int> seen; // a kind's title -> its column
    for (int c = 0; c < header->size(); ++c) {
        const QString n = normalised(header->at(c));
        const auto k = knownColumns().constFind(n);
        if (k == knownColumns().cend()) {
            columns.push_back(std::nullopt); // a column the tables have no field for
            continue;
        }
        if (seen.contains(k->title)) {
            p.error = u"Rad 1 (rubrikraden): kolumnerna \"%1\" och \"%2\" betyder båda %3."_s.arg(
                header->at(seen.value(k->title)), header->at(c), k->title);
            return p;
        }
        seen.insert(k->title, c);
        columns.push_back(*k);
    }
    QStringList missing;
    if (!seen.contains(u"namn"_s))
        missing.append(u"namn (name)"_s);
    if (!seen.contains(u"EAN"_s) && !(target == Target::Manufacturers && seen.contains(u"kod"_s)))
        missing.append(u"EAN"_s);
    if (!seen.contains(u"energi kJ"_s) && !seen.contains(u"energi kcal"_s))
        missing.append(u"energi (kJ eller kcal)"_s);
    for (const QString& t : {u"protein"_s, u"fett"_s, u"kolhydrat"_s}) {
        if (!seen.contains(t))
            missing.append(t);
    }
    if (!missing.isEmpty()) {
        p.error = u"Rad 1 (rubrikraden): kolumnen för %1 saknas."_s.arg(missing.join(u", "_s));
        return p;
    }

    const QString table = tableOf(target);
    const QSet<QString> inTable = existingCodes(store, table);
    const int codeLength = TableLayout::foodFields(TableLayout::kindOfTable(table))[0].length;
    static const QRegularExpression eanForm(u"^[0-9]{8,14}$"_s);
    QHash<QString, int> lineOfCode;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const int line = int(i + 1);
        if (lines[i].trimmed().isEmpty())
            continue;
        const std::optional<QStringList> cells = splitLine(lines[i], sep);
        if (!cells) {
            p.rejected.push_back({line, u"ett citattecken avslutas inte"_s});
            continue;
        }
        if (cells->size() != header->size()) {
            p.rejected.push_back(
                {line, u"%1 fält, rubrikraden har %2"_s.arg(cells->size()).arg(header->size())});
            continue;
        }
        QVariantList r = emptyRecord();
        QString reason;
        QString ean, code;
        std::optional<double> kj, kcal, salt;
        for (int c = 0; c < int(columns.size()) && reason.isEmpty(); ++c) {
            if (!columns[std::size_t(c)])
                continue;
            const ColumnKind& k = *columns[std::size_t(c)];
            const QString cell = cells->at(c).trimmed();
            const auto amount = [&]() -> std::optional<QVariant> {
                const NumberCell::Result n = NumberCell::read(cell);
                if (!n.ok()) {
                    reason = u"fält \"%1\": %2"_s.arg(header->at(c).trimmed(), n.error);
                    return std::nullopt;
                }
                return n.value;
            };
            switch (k.column) {
            case Column::Name:
                r[TableLayout::Livsmedel] = cell.left(100);
                break;
            case Column::Ean:
                ean = QString(cell).remove(u' ');
                break;
            case Column::Code:
                code = cell;
                break;
            case Column::Company:
                if (!cell.isEmpty())
                    r[TableLayout::Grupp1] = cell.left(30);
                break;
            case Column::Www:
                if (!cell.isEmpty())
                    r[TableLayout::Www] = cell.left(60);
                break;
            case Column::KJ:
            case Column::Kcal:
            case Column::Salt:
            case Column::Nutrient: {
                const std::optional<QVariant> v = amount();
                if (!v || v->isNull())
                    break;
                if (k.column == Column::KJ)
                    kj = v->toDouble();
                else if (k.column == Column::Kcal)
                    kcal = v->toDouble();
                else if (k.column == Column::Salt)
                    salt = v->toDouble();
                else
                    r[k.position] = *v;
                break;
            }
            }
        }
        if (reason.isEmpty() && r[TableLayout::Livsmedel].toString().isEmpty())
            reason = u"namnet saknas"_s;
        if (reason.isEmpty() && !ean.isEmpty() && !eanForm.match(ean).hasMatch())
            reason = u"\"%1\" är inget EAN-nummer (8-14 siffror)"_s.arg(ean);
        if (reason.isEmpty()) {
            if (target == Target::Commercial) {
                if (ean.isEmpty())
                    reason = u"EAN-nummer saknas"_s;
                code = u"dab"_s + ean;
            } else if (code.isEmpty()) {
                if (ean.isEmpty())
                    reason = u"både kod och EAN-nummer saknas"_s;
                code = u"fab"_s + ean;
            }
        }
        if (reason.isEmpty() && code.size() > codeLength)
            reason = u"koden %1 är längre än %2 tecken"_s.arg(code).arg(codeLength);
        if (reason.isEmpty() && lineOfCode.contains(code))
            reason = u"koden %1 finns redan på rad %2"_s.arg(code).arg(lineOfCode.value(code));
        if (reason.isEmpty() && !kj && !kcal)
            reason = u"energi saknas"_s;
        if (!reason.isEmpty()) {
            p.rejected.push_back({line, reason});
            continue;
        }
        // Energy in both units, sodium from salt when only salt is given.
        constexpr double kJPerKcal = 4.184;
        r[int(TableLayout::FirstNutrient) + Nutrient::EnergyKj] = kj ? *kj : *kcal * kJPerKcal;
        r[int(TableLayout::FirstNutrient) + Nutrient::EnergyKcal] = kcal ? *kcal : *kj / kJPerKcal;
        if (salt && r[int(TableLayout::FirstNutrient) + Nutrient::Sodium].isNull())
            r[int(TableLayout::FirstNutrient) + Nutrient::Sodium] =
                *salt * 400.0; // 1 g salt holds 400 mg sodium
        r[TableLayout::Kod] = code;
        if (!ean.isEmpty())
            r[TableLayout::Ean] = ean;
        r[TableLayout::Portionsstorlek] = 100.0;
        r[TableLayout::Enhet] = u"100g"_s;
        lineOfCode.insert(code, line);
        if (inTable.contains(code))
            ++p.replacing;
        p.records.push_back(std::move(r));
        p.lines.push_back(line);
    }
    return p;
}

QStringList describe(const Preview& p, int shown)
{
    if (!p.ok())
        return {p.error};
    QStringList out;
    out.append(
        u"%1 artiklar kan läsas in i tabellen %2 (%3 av dem finns redan och ersätts)."_s.arg(p.records.size())
            .arg(tableOf(p.target))
            .arg(p.replacing));
    if (p.rejected.empty()) {
        out.append(u"Alla rader kunde läsas."_s);
        return out;
    }
    out.append(u"%1 rader kan inte läsas och hoppas över:"_s.arg(p.rejected.size()));
    for (std::size_t i = 0; i < p.rejected.size() && int(i) < shown; ++i)
        out.append(u"Rad %1: %2"_s.arg(p.rejected[i].line).arg(p.rejected[i].reason));
    if (int(p.rejected.size()) > shown)
        out.append(u"... och %1 rader till."_s.arg(int(p.rejected.size()) - shown));
    return out;
}

bool commit(TableStore& store, const Preview& p, QString& error)
{
    if (!p.ok()) {
        error = p.error;
        return false;
    }
    const QString table = tableOf(p.target);
    const int after = store.count(table) + int(p.records.size()) - p.replacing;
    if (after > capacity(p.target)) {
        error = u"Tabellen %1 skulle få %2 artiklar men rymmer högst %3. Inget importerades."_s.arg(table)
                    .arg(after)
                    .arg(capacity(p.target));
        return false;
    }
    QSqlDatabase db = store.database();
    if (!db.transaction()) {
        error = db.lastError().text();
        return false;
    }
    // Only the fields the file filled are bound; the others stay empty.
    std::vector<int> used;
    for (int f = 0; f < TableLayout::FoodFieldCount; ++f) {
        for (const QVariantList& r : p.records) {
            if (!r.at(f).isNull()) {
                used.push_back(f);
                break;
            }
        }
    }
    if (used.empty() || used.front() != TableLayout::Kod)
        used.insert(used.begin(), TableLayout::Kod);
    const auto& fields = TableLayout::foodFields(TableLayout::kindOfTable(table));
    QStringList names;
    for (int f : used)
        names.append(TableLayout::quoted(fields[std::size_t(f)].name));
    QSqlQuery q(db);
    q.prepare(u"INSERT OR REPLACE INTO %1 (%2) VALUES (%3)"_s.arg(
        TableLayout::quoted(table), names.join(u", "_s),
        QStringList(qsizetype(used.size()), u"?"_s).join(u", "_s)));
    for (std::size_t i = 0; i < p.records.size(); ++i) {
        const QVariantList& r = p.records[i];
        for (std::size_t k = 0; k < used.size(); ++k)
            q.bindValue(int(k), r.at(used[k]));
        if (!q.exec()) {
            error = u"Rad %1: %2. Inget importerades."_s.arg(p.lines[i]).arg(q.lastError().text());
            db.rollback();
            return false;
        }
    }
    if (!db.commit()) {
        error = db.lastError().text() + u" Inget importerades."_s;
        db.rollback();
        return false;
    }
    return true;
}

int run(TableStore& store, Dialogs& dialogs, FoodCatalogue& catalogue, const QString& folder)
{
    const QString path = dialogs.openFileName({u"Importera artiklar från leverantör"_s,
                                               u"CSV-filer (*.csv *.txt *.skv);;Alla filer (*)"_s,
                                               folder,
                                               {}});
    if (path.isEmpty())
        return 0;
    const Dialogs::Answer where = dialogs.askYesNoCancel(
        u"Ska artiklarna läggas i DABAS-tabellen? (Ja: DABAS, koder dab + EAN. Nej: fabrikanttabellen.)"_s);
    if (where == Dialogs::Answer::Cancel)
        return 0;
    const Target target = where == Dialogs::Answer::Yes ? Target::Commercial : Target::Manufacturers;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        dialogs.message(u"Filen %1 kan inte läsas: %2"_s.arg(path, f.errorString()));
        return 0;
    }
    const Preview p = read(f.readAll(), target, store);
    if (!p.ok()) {
        dialogs.message(p.error + u" Inget importerades."_s);
        return 0;
    }
    if (p.records.empty()) {
        dialogs.message((describe(p) + QStringList{u"Inget importerades."_s}).join(u'\n'));
        return 0;
    }
    if (dialogs.askYesNo((describe(p) + QStringList{QString(), u"Vill du importera dem?"_s}).join(u'\n')) !=
        Dialogs::Answer::Yes)
        return 0;
    QString error;
    if (!commit(store, p, error)) {
        dialogs.message(error);
        return 0;
    }
    // The section is rebuilt whole, as at start-up, so the food list finds
    // the new articles at once.
    if (target == Target::Manufacturers)
        CatalogueLoader::loadManufacturers(store, catalogue);
    else if (catalogue.commercialLoaded())
        CatalogueLoader::loadCommercial(store, catalogue);
    dialogs.message(
        u"%1 artiklar importerades till tabellen %2."_s.arg(p.records.size()).arg(tableOf(target)));
    return int(p.records.size());
}

} // namespace ArticleImport
