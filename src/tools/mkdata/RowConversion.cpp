#include "RowConversion.h"

#include "ColumnMapping.h"
#include "catalogue/FoodCode.h"
#include "catalogue/Nutrients.h"
#include "tables/TableLayout.h"

#include <QHash>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace RowConversion
{
namespace
{

using TableLayout::FoodTableKind;

int fieldLength(FoodTableKind kind, int position)
{
    return TableLayout::foodFields(kind).at(std::size_t(position)).length;
}

// Non-empty text fitted to its field; an empty cell stays an empty field.
QVariant textField(const QString& cell, FoodTableKind kind, int position)
{
    const QString t = cell.trimmed();
    if (t.isEmpty())
        return QVariant(QMetaType::fromType<QString>());
    return fitText(t, fieldLength(kind, position));
}

Record emptyRecord()
{
    Record r;
    r.reserve(TableLayout::FoodFieldCount);
    for (int i = 0; i < TableLayout::FoodFieldCount; ++i)
        r.append(QVariant());
    return r;
}

QString where(const Csv::Table& source, std::size_t row, const QString& column)
{
    return u"line %1, column %2"_s.arg(source.lineNumbers.at(row)).arg(column);
}

// A whole number >= 1 (food numbers and norm numbers).
std::optional<int> positiveNumber(const QString& cell)
{
    static const QRegularExpression digits(u"^[0-9]{1,9}$"_s);
    if (!digits.match(cell).hasMatch())
        return std::nullopt;
    const int n = cell.toInt();
    return n >= 1 ? std::optional<int>(n) : std::nullopt;
}

// The row's number (food or norm), checked: a whole number >= 1 that no
// earlier row has, on a row whose name is not empty. `noun` names the kind
// of row in the messages ("food", "norm").
std::optional<int> checkedNumber(const Csv::Table& source, std::size_t row, int numberCol,
                                 const QString& numberColumn, int nameCol, const QString& nameColumn,
                                 const QString& noun, QHash<int, int>& lineOfNumber, QString& error)
{
    const QStringList& cells = source.rows[row];
    const int line = source.lineNumbers[row];
    const std::optional<int> number = positiveNumber(cells.at(numberCol).trimmed());
    if (!number) {
        error = where(source, row, numberColumn) +
                u": \"%1\" is not a %2 number"_s.arg(cells.at(numberCol), noun);
        return std::nullopt;
    }
    if (lineOfNumber.contains(*number)) {
        error = u"line %1: %2 number %3 already appears on line %4"_s.arg(line).arg(noun).arg(*number).arg(
            lineOfNumber.value(*number));
        return std::nullopt;
    }
    lineOfNumber.insert(*number, line);
    if (cells.at(nameCol).trimmed().isEmpty()) {
        error = where(source, row, nameColumn) + u": the %1 has no name"_s.arg(noun);
        return std::nullopt;
    }
    return number;
}

// Fills positions 14-85 from the mapped source columns.
bool fillNutrients(Record& record, const Csv::Table& source, std::size_t row,
                   const std::vector<ColumnMapping::NutrientColumn>& columns,
                   const QHash<QString, int>& positions, QString& error)
{
    const QStringList& cells = source.rows.at(row);
    for (const ColumnMapping::NutrientColumn& c : columns) {
        QString cellError;
        const std::optional<QVariant> v = numberCell(cells.at(positions.value(c.column)), cellError);
        if (!v) {
            error = where(source, row, c.column) + u": "_s + cellError;
            return false;
        }
        record[Nutrient::FirstFieldPosition + c.index] = *v;
    }
    return true;
}

} // namespace

std::optional<QVariant> numberCell(const QString& cell, QString& error)
{
    // The sources write numbers as the agency's export does: digits with an
    // optional point and fraction. Anything else (a decimal comma, a unit, a
    // "<" limit) would be read by the program as something else, so it stops
    // the build.
    static const QRegularExpression plain(u"^-?[0-9]+(\\.[0-9]+)?$"_s);
    const QString t = cell.trimmed();
    if (t.isEmpty())
        return QVariant(QMetaType::fromType<double>());
    if (!plain.match(t).hasMatch()) {
        error = u"\"%1\" is not a number"_s.arg(cell);
        return std::nullopt;
    }
    const double v = t.toDouble();
    if (v < 0) {
        error = u"\"%1\" is negative"_s.arg(cell);
        return std::nullopt;
    }
    return QVariant(v);
}

QString fitText(const QString& text, int length)
{
    if (length <= 0 || text.size() <= length)
        return text;
    QString t = text;
    while (t.size() > length) {
        const qsizetype cut = t.lastIndexOf(u", "_s);
        if (cut <= 0)
            break;
        t.truncate(cut);
    }
    return t.left(length);
}

Portion defaultPortion(const QString& group)
{
    if (group == u"Dryck"_s)
        return {200.0, u"glas"_s};
    return {100.0, u"100g"_s};
}

std::optional<std::vector<Record>> foodRecords(const Csv::Table& source, QString& error)
{
    using namespace TableLayout;
    namespace Food = ColumnMapping::Food;
    const std::optional<QHash<QString, int>> positions =
        ColumnMapping::indexHeader(source.header, Food::expectedHeader(), error);
    if (!positions)
        return std::nullopt;
    const int numberCol = positions->value(Food::Number);
    const int nameCol = positions->value(Food::Name);
    const int groupCol = positions->value(Food::Group);
    const int wasteCol = positions->value(Food::Waste);

    std::vector<Record> records;
    records.reserve(source.rows.size());
    QHash<int, int> lineOfNumber;
    for (std::size_t row = 0; row < source.rows.size(); ++row) {
        const QStringList& cells = source.rows[row];
        const std::optional<int> number = checkedNumber(source, row, numberCol, Food::Number, nameCol,
                                                        Food::Name, u"food"_s, lineOfNumber, error);
        if (!number)
            return std::nullopt;

        Record r = emptyRecord();
        r[Kod] = FoodCode::nationalCodeFromNumber(*number);
        r[Livsmedel] = textField(cells.at(nameCol), FoodTableKind::National, Livsmedel);
        r[Grupp1] = textField(cells.at(groupCol), FoodTableKind::National, Grupp1);
        const Portion portion = defaultPortion(cells.at(groupCol).trimmed());
        r[Portionsstorlek] = portion.grams;
        r[Enhet] = portion.unit;
        QString cellError;
        const std::optional<QVariant> waste = numberCell(cells.at(wasteCol), cellError);
        if (!waste) {
            error = where(source, row, Food::Waste) + u": "_s + cellError;
            return std::nullopt;
        }
        r[Avfall] = *waste;
        if (!fillNutrients(r, source, row, Food::nutrients(), *positions, error))
            return std::nullopt;
        records.push_back(std::move(r));
    }
    return records;
}

namespace
{

std::optional<std::vector<Record>>
normLikeRecords(const Csv::Table& source, const QStringList& header,
                const std::vector<ColumnMapping::NutrientColumn>& nutrients, QString& error)
{
    using namespace TableLayout;
    namespace Norm = ColumnMapping::Norm;
    const std::optional<QHash<QString, int>> positions =
        ColumnMapping::indexHeader(source.header, header, error);
    if (!positions)
        return std::nullopt;
    const int numberCol = positions->value(Norm::Number);
    const int nameCol = positions->value(Norm::Name);

    std::vector<Record> records;
    QHash<int, int> lineOfNumber;
    for (std::size_t row = 0; row < source.rows.size(); ++row) {
        const QStringList& cells = source.rows[row];
        const std::optional<int> number = checkedNumber(source, row, numberCol, Norm::Number, nameCol,
                                                        Norm::Name, u"norm"_s, lineOfNumber, error);
        if (!number)
            return std::nullopt;
        Record r = emptyRecord();
        r[Kod] = *number; // `Nr` in the norm layout
        r[Livsmedel] = textField(cells.at(nameCol), FoodTableKind::Norm, Livsmedel);
        if (!fillNutrients(r, source, row, nutrients, *positions, error))
            return std::nullopt;
        records.push_back(std::move(r));
    }
    return records;
}

} // namespace

std::optional<std::vector<Record>> normRecords(const Csv::Table& source, QString& error)
{
    return normLikeRecords(source, ColumnMapping::Norm::expectedHeader(), ColumnMapping::Norm::nutrients(),
                           error);
}

std::optional<std::vector<Record>> perKgNormRecords(const Csv::Table& source, QString& error)
{
    return normLikeRecords(source, ColumnMapping::PerKg::expectedHeader(), ColumnMapping::PerKg::nutrients(),
                           error);
}

std::vector<Record> reservedOwnFoods(int count)
{
    std::vector<Record> records;
    records.reserve(std::size_t(count));
    for (int i = 1; i <= count; ++i) {
        Record r = emptyRecord();
        r[TableLayout::Kod] = u"egna%1"_s.arg(i, 3, 10, QLatin1Char('0'));
        r[TableLayout::Livsmedel] = u"RESERV"_s;
        records.push_back(std::move(r));
    }
    return records;
}

} // namespace RowConversion
