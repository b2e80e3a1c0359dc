#include "catalogue/FoodEditorForm.h"

#include "base/Dialogs.h"
#include "catalogue/FoodRecord.h"
#include "catalogue/NumberCell.h"
#include "catalogue/NutrientList.h"
#include "tables/TableLayout.h"
#include "tables/TableStore.h"
#include "text/NumberFormat.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace
{

// Grid rows 0-4 and the fields they hold.
struct HeadRow {
    const char16_t* label;
    int position;
    bool number;
};
constexpr std::array<HeadRow, FoodEditorForm::FirstNutrientRow> headRows = {{
    {u"Livsmedel", TableLayout::Livsmedel, false},
    {u"Enhet", TableLayout::Enhet, false},
    {u"g / Enhet", TableLayout::Portionsstorlek, true},
    {u"Grupp", TableLayout::Grupp1, false},
    {u"Avfall %", TableLayout::Avfall, true},
}};

int positionOfRow(int row)
{
    return row < FoodEditorForm::FirstNutrientRow
               ? headRows[std::size_t(row)].position
               : TableLayout::FirstNutrient + row - FoodEditorForm::FirstNutrientRow;
}

bool isNumberRow(int row)
{
    return row >= FoodEditorForm::FirstNutrientRow || headRows[std::size_t(row)].number;
}

QString numberText(const std::optional<double>& v)
{
    return v ? QString::number(*v, 'g', 10) : QString();
}

} // namespace

FoodEditorForm::FoodEditorForm(TableStore& store, Dialogs& dialogs, const NutrientList& nutrients)
    : m_store(store), m_dialogs(dialogs), m_nutrients(nutrients)
{
}

const QStringList& FoodEditorForm::note()
{
    static const QStringList n = {u"Om du vill ändra grundvärdena i livsmedelstabellen"_s,
                                  u"skriver du de nya värdena nedan och klickar på Verkställ."_s,
                                  u"Alla näringsvärden avser näring per 100 gram ätlig del."_s};
    return n;
}

bool FoodEditorForm::open(const QString& code)
{
    for (const QString& table : {u"livtab100"_s, u"fabrikant"_s, u"egna"_s, u"dabas"_s}) {
        const std::optional<FoodRecord> f = m_store.findByCode(table, code);
        if (!f)
            continue;
        m_table = table;
        m_code = code;
        m_caption = f->name;
        for (int r = 0; r < FirstNutrientRow; ++r)
            m_labels[std::size_t(r)] = QString::fromUtf16(headRows[std::size_t(r)].label);
        m_values[0] = f->name;
        m_values[1] = f->unit;
        // Portion and waste as the table holds them, however many decimals.
        m_values[2] = numberText(f->portion);
        m_values[3] = f->group1;
        m_values[4] = numberText(f->waste);
        for (int i = 0; i < Nutrient::Count; ++i) {
            const NutrientInfo& info = m_nutrients.byIndex(i);
            const std::size_t row = std::size_t(FirstNutrientRow + i);
            m_labels[row] = info.label;
            // An empty field stays empty, so that saving keeps it unknown
            // rather than turning it into a measured 0.
            const float v = f->nutrients[std::size_t(i)];
            m_values[row] = v < 0 ? QString() : NumberFormat::fixed(v, info.decimals);
        }
        m_shown = m_values;
        return true;
    }
    m_dialogs.message(u"Livsmedel med nr "_s + code + u" finns ej."_s);
    return false;
}

void FoodEditorForm::setValue(int row, const QString& text)
{
    if (row >= 0 && row < RowCount)
        m_values[std::size_t(row)] = text;
}

bool FoodEditorForm::apply()
{
    if (!isOpen())
        return false;
    const auto& fields = TableLayout::foodFields(TableLayout::kindOfTable(m_table));
    QStringList sets;
    QVariantList values;
    for (int row = 0; row < RowCount; ++row) {
        const QString& text = m_values[std::size_t(row)];
        if (text == m_shown[std::size_t(row)])
            continue; // untouched: the stored value stays as precise as it is
        const int pos = positionOfRow(row);
        const TableLayout::Field& field = fields[std::size_t(pos)];
        QVariant value;
        if (isNumberRow(row)) {
            const NumberCell::Result r = NumberCell::read(text);
            if (!r.ok()) {
                m_dialogs.message(
                    NumberCell::located(u"Rad %1 (%2)"_s.arg(row).arg(m_labels[std::size_t(row)].trimmed()),
                                        r.error) +
                    u" Inget sparades."_s);
                return false;
            }
            value = r.value;
        } else {
            value = text.left(field.length);
        }
        sets.append(TableLayout::quoted(field.name) + u" = ?"_s);
        values.append(value);
    }
    if (sets.isEmpty()) {
        // Nothing changed: nothing to write, but the food must still be there.
        if (!m_store.findByCode(m_table, m_code)) {
            m_dialogs.message(u"Livsmedel med nr "_s + m_code + u" finns ej."_s);
            return false;
        }
        m_dialogs.message(u"Klart"_s);
        return true;
    }
    QSqlQuery q(m_store.database());
    q.prepare(u"UPDATE %1 SET %2 WHERE \"Kod\" = ?"_s.arg(TableLayout::quoted(m_table), sets.join(u", "_s)));
    for (const QVariant& v : values)
        q.addBindValue(v);
    q.addBindValue(m_code);
    if (!q.exec() || q.numRowsAffected() != 1) {
        m_dialogs.message(u"Livsmedel med nr "_s + m_code + u" finns ej."_s);
        return false;
    }
    m_shown = m_values;
    m_dialogs.message(u"Klart"_s);
    return true;
}
