#include "catalogue/StandardWeightsForm.h"

#include "catalogue/FoodRecord.h"
#include "catalogue/NumberCell.h"
#include "base/Dialogs.h"
#include "tables/TableLayout.h"
#include "tables/TableStore.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace
{

QString numberText(const std::optional<double>& v)
{
    return v ? QString::number(*v, 'g', 10) : QString();
}

const std::array<const char16_t*, 10> rowTitles = {u"",       u"Enhet1", u"Gram1",  u"Enhet2", u"Gram2",
                                                   u"Enhet3", u"Gram3",  u"Enhet4", u"Gram4",  u"Avfall %"};

} // namespace

StandardWeightsForm::StandardWeightsForm(TableStore& store, Dialogs& dialogs)
    : m_store(store), m_dialogs(dialogs)
{
    for (Grid& g : m_grids) {
        for (std::size_t r = 1; r < rowTitles.size(); ++r)
            g[0][r] = QString::fromUtf16(rowTitles[r]);
    }
}

QString StandardWeightsForm::cell(int which, int column, int row) const
{
    return m_grids[std::size_t(which)][std::size_t(column)][std::size_t(row)];
}

void StandardWeightsForm::setCell(int which, int column, int row, const QString& text)
{
    if (which < 0 || which > 1 || column < 0 || column >= Columns || row < 0 || row >= Rows)
        return;
    m_grids[std::size_t(which)][std::size_t(column)][std::size_t(row)] = text;
}

bool StandardWeightsForm::open(const QString& code)
{
    const std::optional<FoodRecord> f = m_store.findByCode(u"livtab100"_s, code);
    if (!f) {
        m_dialogs.message(u"Hittar inte livsmedlet"_s);
        return false;
    }
    Grid& g = m_grids[0];
    g[0][0] = f->code;
    g[1][0] = f->name;
    g[1][1] = f->unit;
    g[1][2] = numberText(f->portion);
    for (std::size_t u = 1; u < 4; ++u) {
        g[1][1 + 2 * u] = f->unitNames[u];
        g[1][2 + 2 * u] = numberText(f->unitWeights[u]);
    }
    g[1][9] = numberText(f->waste);
    return true;
}

void StandardWeightsForm::moveWhole()
{
    m_grids[1] = m_grids[0];
}

void StandardWeightsForm::copyWeights()
{
    for (int r = 1; r < Rows; ++r)
        m_grids[1][1][std::size_t(r)] = m_grids[0][1][std::size_t(r)];
}

bool StandardWeightsForm::save(int which)
{
    if (which < 0 || which > 1)
        return false;
    const Grid& g = m_grids[std::size_t(which)];
    const QString code = g[0][0];
    if (code.isEmpty() || !m_store.findByCode(u"livtab100"_s, code)) {
        m_dialogs.message(u"Kan inte spara."_s);
        return false;
    }
    // Every weight is checked before anything is stored.
    std::array<QVariant, 10> numbers;
    for (int r : {2, 4, 6, 8, 9}) {
        const NumberCell::Result n = NumberCell::read(g[1][std::size_t(r)]);
        if (!n.ok()) {
            m_dialogs.message(
                NumberCell::located(
                    u"Rad %1 (%2)"_s.arg(r).arg(QString::fromUtf16(rowTitles[std::size_t(r)])), n.error) +
                u" Inget sparades."_s);
            return false;
        }
        numbers[std::size_t(r)] = n.value;
    }
    const auto text = [&g](int row, int length) {
        const QString t = g[1][std::size_t(row)].trimmed();
        return t.isEmpty() ? QVariant() : QVariant(t.left(length));
    };
    QSqlQuery q(m_store.database());
    q.prepare(
        u"UPDATE \"livtab100\" SET \"Enhet\" = ?, \"Portionsstorlek\" = ?, \"enhet1\" = ?, \"port1\" = ?, "
        "\"enhet2\" = ?, \"port2\" = ?, \"enhet3\" = ?, \"port3\" = ?, \"enhet4\" = ?, \"port4\" = ?, "
        "\"Avfall _%_\" = ? WHERE \"Kod\" = ?"_s);
    q.addBindValue(text(1, 10));
    q.addBindValue(numbers[2]);
    for (int u = 0; u < 4; ++u) {
        q.addBindValue(text(1 + 2 * u, 16));
        q.addBindValue(numbers[std::size_t(2 + 2 * u)]);
    }
    q.addBindValue(numbers[9]);
    q.addBindValue(code);
    if (!q.exec()) {
        m_dialogs.message(u"Kan inte spara: "_s + q.lastError().text());
        return false;
    }
    m_dialogs.message(code + u"   "_s + g[1][0] + u"  sparad"_s);
    return true;
}
