#include "printing/ClientSummary.h"

#include "catalogue/NutrientList.h"
#include "lang/LanguageText.h"
#include "norms/Norm.h"
#include "printing/PrintOptions.h"
#include "printing/ReportDocument.h"
#include "printing/ReportSource.h"
#include "registration/MealTotals.h"
#include "registration/Registration.h"
#include "text/NumberFormat.h"

#include <QFileInfo>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace ClientSummary
{

namespace
{

// The recommended ranges of the energy distribution for adults (the Nordic
// nutrition recommendations): protein 10-20, fat 25-40, carbohydrate 45-60
// percent of the energy, alcohol at most 5.
struct Range {
    int share;
    const char16_t* name;
    double low;
    double high;
};
constexpr Range Ranges[] = {{EnergyShares::Protein, u"Protein", 10, 20},
                            {EnergyShares::Fat, u"Fett", 25, 40},
                            {EnergyShares::Carbohydrate, u"Kolhydrat", 45, 60},
                            {EnergyShares::Alcohol, u"Alkohol", 0, 5}};

// The unit after the first blank of a nutrient's label ("Energi kJ" -> "kJ").
QString unitOf(const NutrientInfo& info)
{
    const qsizetype blank = info.label.indexOf(u' ');
    return blank < 0 ? info.unit : info.label.mid(blank + 1);
}

QString daysText(const ReportSource& source, const std::vector<int>& days)
{
    QStringList names;
    for (int d : days)
        names << source.registration.dayNames[std::size_t(d)];
    if (names.size() > 4)
        return names.first() + u" – "_s + names.last() + u" (%1)"_s.arg(names.size());
    return names.join(u", "_s);
}

Page page(const ReportSource& source, const PrintOptions& options, const Texts& texts, const QString& subject,
          const std::vector<int>& days, const float* values, const float* percents,
          const EnergyShares& shares)
{
    Page p;
    p.subject = subject;
    p.organisation = source.ownerText.trimmed();
    p.client = options.title.trimmed();
    if (p.client.isEmpty())
        p.client = QFileInfo(source.registration.file.fileName).completeBaseName();
    p.days = daysText(source, days);
    p.norm = source.norm.caption;
    if (p.norm.startsWith(u"Norm: "_s))
        p.norm = languageText(source.language, u"Norm: "_s) + p.norm.mid(6);
    if (!source.norm.baseName.isEmpty())
        p.normSource = texts.source + source.norm.baseName;
    for (int i : source.selected) {
        const NutrientInfo& info = source.nutrients.byIndex(i);
        Row r;
        r.name = info.shortName;
        r.unit = unitOf(info);
        r.decimals = info.decimals;
        r.intake = double(values[i]);
        const double norm = double(source.norm.active[std::size_t(i)]);
        r.upperLimit = isUpperLimit(i);
        if (norm > double(Norm::NoRequirement)) {
            r.recommendation = norm;
            r.percent = double(percents[i]);
            if (r.upperLimit && r.intake > norm)
                r.mark = Mark::High;
            else if (!r.upperLimit && r.intake < LowShare * norm)
                r.mark = Mark::Low;
        }
        p.rows.push_back(r);
    }
    for (const Range& range : Ranges)
        p.energy.push_back({languageText(source.language, QString::fromUtf16(range.name)),
                            double(shares[range.share]), range.low, range.high});
    p.actualShares = {shares[EnergyShares::Protein], shares[EnergyShares::Fat],
                      shares[EnergyShares::Carbohydrate], shares[EnergyShares::Alcohol]};
    p.idealShares = source.ideal;
    if (options.notes)
        p.notes = source.registration.file.infoLines;
    return p;
}

} // namespace

Texts Texts::of(const LanguageState& language)
{
    Texts t;
    for (QString* s : {&t.title, &t.period, &t.days, &t.source, &t.nutrient, &t.intake, &t.recommendation,
                       &t.percent, &t.low, &t.high, &t.energy, &t.actual, &t.range, &t.maximum})
        *s = languageText(language, *s);
    t.legend = languageText(language, u"Sammanfattningens förklaring"_s, t.legend);
    return t;
}

bool isUpperLimit(int nutrientIndex)
{
    return nutrientIndex == Nutrient::Sodium || nutrientIndex == Nutrient::Saturated ||
           nutrientIndex == Nutrient::Alcohol;
}

QString amountText(const Row& row, double value)
{
    return NumberFormat::fixed(value, row.decimals);
}

Document build(const ReportSource& source, const PrintOptions& options)
{
    Document doc;
    doc.texts = Texts::of(source.language);
    doc.reportTexts = ReportTexts::of(source.language);
    const MealTotals& t = source.totals;
    std::vector<int> counted;
    for (int d = 0; d < Registration::Days; ++d) {
        if (t.daySum[std::size_t(d)][Nutrient::EnergyKj] >= 0.5f)
            counted.push_back(d);
    }
    const auto dayPage = [&](int d) {
        return page(source, options, doc.texts, source.registration.dayNames[std::size_t(d)], {d},
                    t.daySum[std::size_t(d)].data(), t.dayPercent[std::size_t(d)].data(),
                    t.dayEnergy[std::size_t(d)]);
    };
    if (options.scope != PrintScope::AllDays) {
        doc.pages.push_back(dayPage(std::clamp(options.day, 0, Registration::Days - 1)));
        return doc;
    }
    doc.pages.push_back(page(source, options, doc.texts, doc.texts.period, counted, t.periodAverage.data(),
                             t.periodPercent.data(), t.periodEnergy));
    if (options.level != PrintLevel::PeriodSum) {
        for (int d : counted) {
            doc.pages.push_back(dayPage(d));
            doc.pages.back().notes.clear(); // the notes once, on the period's page
        }
    }
    return doc;
}

} // namespace ClientSummary
