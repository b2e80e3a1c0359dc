#include "PrintFixture.h"
#include "lang/LanguageSwitch.h"
#include "printing/BarLine.h"
#include "printing/PrintLineBuilder.h"
#include "printing/ReportDocument.h"
#include "program/ReportSourceOf.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

QString pad(const QString& left)
{
    return left.leftJustified(50, u' ');
}

QStringList texts(const PrintLines& lines, int from = 0, int count = -1)
{
    QStringList out;
    const int end = count < 0 ? lines.size() : std::min(lines.size(), from + count);
    for (int i = from; i < end; ++i)
        out << lines.at(i).text;
    return out;
}

const QString Scale =
    u"                                50%           100%          150%       %av rek.     Rek."_s;

} // namespace

// The report lines, compared with texts worked out by hand from the rows,
// the norm (10000 kJ, 50 g protein, 70 g fat) and breakfast's share of 25 %.
class TestPrintLines : public QObject
{
    Q_OBJECT

    PrintLines build(PrintFixture& f, const PrintOptions& o)
    {
        f.p().recalculateAll();
        PrintLines lines;
        PrintLineBuilder(reportSourceOf(f.p()), o, lines).build();
        return lines;
    }

private slots:
    void mealInDetail()
    {
        PrintFixture f;
        f.breakfast();
        PrintOptions o;
        const PrintLines lines = build(f, o);
        const QStringList expected = {
            pad(u"Livsmedel"_s) + u" Energi Protei   Fett"_s,
            u""_s,
            // 300 g of 300 kJ/100 g and 2.5 g protein; fat has no value.
            pad(u"Gröt"_s) + u"    900    7.5      -"_s,
            pad(u"1.50 port = 300 gram"_s),
            u""_s,
            pad(u"Mjölk"_s) + u"    412    7.0    3.1"_s,
            pad(u"2.00 dl = 206 gram"_s),
            u""_s,
            pad(u"* SUMMA *"_s) + u"   1312   14.5    3.1"_s,
            u""_s,
            u""_s,
            u""_s,
            u"Norm: Test    Frukost"_s,
            u""_s,
            Scale,
            u""_s,
            // 1312 kJ is 13.12 % of the day, 52 % of breakfast's 2500 kJ.
            u"!Energi 1312 kJ ?52&2500 kJ@"_s,
            u"!Protein 14.5 g ?116&12.5 g@"_s,
            u"!Fett 3.1 g ?18&17.5 g@"_s,
            u""_s,
            // 1700 x 14.504 and 3700 x 3.09 of 36089.8: 68 % and 32 %.
            u"Energifördelning: Protein  68%   Fett  32%           Kolhydrat   0%"_s,
            u"Fett (energi%):   Mättat   0%    Enkelomättat   0%   Fleromättat   0%"_s,
        };
        QCOMPARE(texts(lines), expected);
        for (const PrintLine& l : lines.lines())
            QCOMPARE(l.group, u"Dag 1 Frukost"_s);
        QCOMPARE(lines.pies().size(), std::size_t(1));
        QCOMPARE(qRound(lines.pies()[0].protein), 68);
        QCOMPARE(lines.fieldValue(3, u"del1"), pad(u"Gröt"_s) + u"    900    7.5      -"_s);
        QCOMPARE(lines.fieldValue(3, u"del2"), u"Dag 1 Frukost"_s);
        QCOMPARE(lines.fieldValue(0, u"del1"), QString());
        QCOMPARE(lines.fieldValue(lines.size() + 1, u"del2"), QString());
    }

    void mealAmountList()
    {
        PrintFixture f;
        f.breakfast();
        f.putRow(0, 0, 3, u"Salt"_s, u"krm"_s, 0.5f, 4, 0, 0, 0); // a unit of 0.9 g or less counts as none
        PrintOptions o;
        o.level = PrintLevel::MealSums;
        o.energyBlock = false;
        const PrintLines lines = build(f, o);
        const QStringList expected = {
            u"Livsmedel                                          Antal  Sort     Gram"_s,
            u""_s,
            pad(u"Gröt"_s) + u" 1.50 "_s + u"port"_s.leftJustified(9, u' ') + u"   300"_s,
            pad(u"Mjölk"_s) + u" 2.00 "_s + u"dl"_s.leftJustified(9, u' ') + u"   206"_s,
            pad(u"Salt"_s) + u" 0.00 "_s + QString(9, u' ') + u"     4"_s,
            u""_s,
            u""_s,
            u""_s,
            u"Norm: Test    Frukost"_s,
            u""_s,
            Scale,
            u""_s,
            u"!Energi 1312 kJ ?52&2500 kJ@"_s,
            u"!Protein 14.5 g ?116&12.5 g@"_s,
            u"!Fett 3.1 g ?18&17.5 g@"_s,
        };
        QCOMPARE(texts(lines), expected);
    }

    void sevenNutrientsContinue()
    {
        // kJ, kcal, protein, fat, carbohydrate, retinol, carotene: the seventh
        // value starts a second line after 50 blanks.
        PrintFixture f("15\r\n16\r\n19\r\n20\r\n21\r\n22\r\n23\r\n");
        f.putRow(0, 0, 1, u"Gröt"_s, u"port"_s, 200, 300, 300, 2.5f, 1);
        f.p().registration().edit(0, 0, 1).nutrients[Nutrient::Carotene] = 10;
        PrintOptions o;
        o.bars = false;
        o.energyBlock = false;
        const PrintLines lines = build(f, o);
        QCOMPARE(texts(lines, 0, 3),
                 (QStringList{pad(u"Livsmedel"_s) + u" Energi Kalori Protei   Fett Kolhyd Retino"_s,
                              QString(50, u' ') + u" Karote"_s, u""_s}));
        QCOMPARE(texts(lines, 3, 3),
                 (QStringList{pad(u"Gröt"_s) + u"    900      0    7.5    3.0    0.0      0"_s,
                              pad(u"1.50 port = 300 gram"_s) + u"     30"_s, u""_s}));
        QCOMPARE(texts(lines, 6, 2),
                 (QStringList{pad(u"* SUMMA *"_s) + u"    900      0    7.5    3.0    0.0      0"_s,
                              QString(50, u' ') + u"     30"_s}));
        QCOMPARE(lines.at(7).firstColumn, 6);
    }

    void emptyMealStillPrints()
    {
        PrintFixture f;
        PrintOptions o;
        o.energyBlock = false;
        const PrintLines lines = build(f, o);
        QCOMPARE(texts(lines, 0, 3), (QStringList{pad(u"Livsmedel"_s) + u" Energi Protei   Fett"_s, u""_s,
                                                  pad(u"* SUMMA *"_s) + u"      0    0.0    0.0"_s}));
        QCOMPARE(lines.at(lines.size() - 3).text, u"!Energi 0 kJ ?0&2500 kJ@"_s);
        o.level = PrintLevel::DaySums;
        const PrintLines list = build(f, o);
        QCOMPARE(texts(list, 0, 3),
                 (QStringList{u"Livsmedel                                          Antal  Sort     Gram"_s,
                              u""_s, u""_s}));
    }

    void snackWithoutShare()
    {
        // Snack 2 has the share 0: no percent, no recommendation.
        PrintFixture f;
        f.putRow(0, 4, 1, u"Äpple"_s, u"st"_s, 150, 150, 200, 0.4f, 0.2f);
        PrintOptions o;
        o.meal = 4;
        o.energyBlock = false;
        const PrintLines lines = build(f, o);
        QCOMPARE(lines.at(0).group, u"Dag 1 Mellanmål 2"_s);
        QCOMPARE(
            texts(lines, lines.size() - 3),
            (QStringList{u"!Energi 300 kJ ? & -@"_s, u"!Protein 0.6 g ? & -@"_s, u"!Fett 0.3 g ? & -@"_s}));
        const BarLine bar = BarLine::parse(lines.at(lines.size() - 1).text);
        QCOMPARE(bar.percent, 0);
        QCOMPARE(bar.percentText(), u"    -"_s);
        QCOMPARE(bar.recommendation, u" -"_s);
    }

    void dayPrint_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QStringList>("groups");
        QTest::newRow("in detail") << 0 << QStringList{u"Dag 1 Frukost"_s, u"Dag 1 Lunch"_s, u"Dag 1"_s};
        QTest::newRow("meal sums") << 1 << QStringList{u"Dag 1 Frukost"_s, u"Dag 1 Lunch"_s, u"Dag 1"_s};
        QTest::newRow("day sums") << 2 << QStringList{u"Dag 1"_s};
        QTest::newRow("period sum") << 3 << QStringList{u"Dag 1"_s};
    }
    void dayPrint()
    {
        QFETCH(int, level);
        QFETCH(QStringList, groups);
        PrintFixture f;
        f.breakfast();
        f.putRow(0, 1, 1, u"Soppa"_s, u"port"_s, 250, 250, 100, 2, 1);
        f.putRow(0, 2, 1, u"Vatten"_s, u"glas"_s, 200, 200, 0, 0, 0); // dinner of 0 kJ is left out
        PrintOptions o;
        o.scope = PrintScope::Day;
        o.level = static_cast<PrintLevel>(level);
        const PrintLines lines = build(f, o);
        QStringList seen;
        for (const PrintLine& l : lines.lines()) {
            if (seen.isEmpty() || seen.last() != l.group)
                seen << l.group;
        }
        QCOMPARE(seen, groups);
        // The day summary: the header, the meal sums of breakfast and lunch, the day sum.
        int first = 0;
        while (lines.at(first).group != u"Dag 1"_s)
            ++first;
        QCOMPARE(texts(lines, first, 8),
                 (QStringList{pad(QString()) + u" Energi Protei   Fett"_s, u""_s,
                              pad(u"Frukost"_s) + u"   1312   14.5    3.1"_s, u""_s,
                              pad(u"Lunch"_s) + u"    250    5.0    2.5"_s, u""_s,
                              pad(u"* Dagsumma *"_s) + u"   1562   19.5    5.6"_s, u""_s}));
        // The day's bars compare with the whole norm: 1562 of 10000 kJ.
        QVERIFY(texts(lines).contains(u"Norm: Test    Dag 1"_s));
        QVERIFY(texts(lines).contains(u"!Energi 1562 kJ ?16&10000 kJ@"_s));
        QCOMPARE(lines.pies().size(), std::size_t(groups.size()));
    }

    void compactDay()
    {
        PrintFixture f;
        f.breakfast();
        f.putRow(0, 1, 1, u"Soppa"_s, u"port"_s, 250, 250, 100, 2, 1);
        PrintOptions o;
        o.scope = PrintScope::Day;
        o.compact = true;
        o.bars = false;
        const PrintLines lines = build(f, o);
        const QStringList expected = {
            u"*** Frukost ***"_s,
            u"Gröt"_s.leftJustified(62, u' ') + u"     1.5  port       300 gram"_s,
            u"Mjölk"_s.leftJustified(62, u' ') + u"     2.0  dl         206 gram"_s,
            u""_s,
            u"*** Lunch ***"_s,
            u"Soppa"_s.leftJustified(62, u' ') + u"     1.0  port       250 gram"_s,
            u""_s,
            u""_s,
            // 1700 x 19.504 and 3700 x 5.59 of 53839.8
            u"Energifördelning: Protein  62%   Fett  38%           Kolhydrat   0%"_s,
            u"Fett (energi%):   Mättat   0%    Enkelomättat   0%   Fleromättat   0%"_s,
        };
        QCOMPARE(texts(lines), expected);
        QCOMPARE(lines.at(0).group, u"Dag 1"_s);
        QCOMPARE(lines.pies().size(), std::size_t(1));
    }

    void allDays()
    {
        PrintFixture f;
        f.breakfast();
        // Day 2 holds only 0.4 kJ: it is left out of the print and of the day lines.
        f.putRow(1, 0, 1, u"Te"_s, u"kopp"_s, 200, 200, 0.2f, 0, 0);
        f.putRow(2, 1, 1, u"Soppa"_s, u"port"_s, 250, 250, 100, 2, 1);
        f.p().registration().dayNames[2] = u"Onsdag"_s;
        PrintOptions o;
        o.scope = PrintScope::AllDays;
        o.level = PrintLevel::DaySums;
        o.energyBlock = false;
        const PrintLines lines = build(f, o);
        QStringList seen;
        for (const PrintLine& l : lines.lines()) {
            if (seen.isEmpty() || seen.last() != l.group)
                seen << l.group;
        }
        QCOMPARE(seen, (QStringList{u"Dag 1"_s, u"Onsdag"_s, u"Sammanställning"_s}));
        int first = 0;
        while (lines.at(first).group != u"Sammanställning"_s)
            ++first;
        // Two counted days (day 2 has under 10 kJ): the period average halves the sum.
        QCOMPARE(texts(lines, first, 9),
                 (QStringList{pad(QString()) + u" Energi Protei   Fett"_s, u""_s,
                              pad(u"Dag 1"_s) + u"   1312   14.5    3.1"_s, u""_s,
                              pad(u"Onsdag"_s) + u"    250    5.0    2.5"_s, u""_s,
                              pad(u"* Periodsumma *"_s) + u"    781    9.8    2.8"_s, u""_s, u""_s}));
        QVERIFY(texts(lines).contains(u"Norm: Test    Perioden"_s));
        QVERIFY(texts(lines).contains(u"!Energi 781 kJ ?8&10000 kJ@"_s));

        o.level = PrintLevel::PeriodSum;
        const PrintLines period = build(f, o);
        QCOMPARE(period.at(0).group, u"Sammanställning"_s);
        QCOMPARE(period.at(period.size() - 1).group, u"Sammanställning"_s);
    }

    void compactAllDaysSkipsEmptyDays()
    {
        PrintFixture f;
        f.breakfast();
        f.putRow(3, 1, 1, u"Soppa"_s, u"port"_s, 250, 250, 100, 2, 1);
        PrintOptions o;
        o.scope = PrintScope::AllDays;
        o.compact = true;
        const PrintLines lines = build(f, o);
        QCOMPARE(lines.at(0).group, u"Dag 1"_s);
        QCOMPARE(lines.at(lines.size() - 1).group, u"Dag 4"_s);
        QCOMPARE(lines.pies().size(), std::size_t(2));
    }

    void groupsTakeTheirOwnPies()
    {
        // A day of 0.8 kJ is printed (above 0.5) but has no day sum (under
        // 1 kJ): its group has no pie, and the next group keeps its own.
        PrintFixture f;
        f.putRow(0, 0, 1, u"Te"_s, u"kopp"_s, 200, 400, 0.2f, 0, 0); // 0.8 kJ
        f.putRow(1, 0, 1, u"Gröt"_s, u"port"_s, 200, 300, 300, 2.5f, 1);
        f.p().registration().dayNames[1] = u"Dag 1"_s; // two groups with one title
        PrintOptions o;
        o.scope = PrintScope::AllDays;
        o.level = PrintLevel::DaySums;
        o.pies = true;
        f.p().recalculateAll();
        ReportDocument doc = ReportDocument::build(reportSourceOf(f.p()), o);
        const std::vector<ReportGroup> groups = doc.groups();
        QCOMPARE(groups.size(), std::size_t(3));
        QCOMPARE(groups[0].title, u"Dag 1"_s);
        QCOMPARE(groups[1].title, u"Dag 1"_s);
        QCOMPARE(groups[0].pie, -1);
        QVERIFY(groups[1].pie >= 0);
        QVERIFY(!doc.hasPies(groups[0]));
        QCOMPARE(doc.actualPie(groups[1]).slices.size(), std::size_t(3));
        QCOMPARE(doc.actualPie(groups[1]).slices[0].label, u"Prot"_s);
        QCOMPARE(doc.idealPie().slices[2].value, 55.0f);
    }

    void barLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("percentText");
        QTest::addColumn<QString>("recommendation");
        QTest::newRow("95 %") << u"!Energi 1312 kJ ?95&2500 kJ@"_s << u"Energi 1312 kJ"_s << 95 << 190
                              << u"   95%"_s << u"2500 kJ"_s;
        QTest::newRow("250 % is cut") << u"!C-vitamin 200 mg ?250&80 mg@"_s << u"C-vitamin 200 mg"_s << 250
                                      << 370 << u"-> 250%"_s << u"80 mg"_s;
        QTest::newRow("185 % fits") << u"!A ?185&1@"_s << u"A"_s << 185 << 370 << u"   185%"_s << u"1"_s;
        QTest::newRow("no share") << u"!Fett 3.1 g ? & -@"_s << u"Fett 3.1 g"_s << 0 << 0 << u"    -"_s
                                  << u" -"_s;
        QTest::newRow("negative") << u"!X 1 g ?-5&2 g@"_s << u"X 1 g"_s << -5 << 0 << u"    -"_s << u"2 g"_s;
        QTest::newRow("huge") << u"!X 1 g ?2000000000&2 g@"_s << u"X 1 g"_s << 2000000000 << 370
                              << u"-> 2000000000%"_s << u"2 g"_s;
        QTest::newRow("cut short") << u"!X 1 g"_s << u"X 1 g"_s << 0 << 0 << u"    -"_s << QString();
    }
    void barLines()
    {
        QFETCH(QString, text);
        const BarLine bar = BarLine::parse(text);
        QTEST(bar.nameAndValue, "name");
        QTEST(bar.percent, "percent");
        QTEST(bar.barWidth(), "width");
        QTEST(bar.percentText(), "percentText");
        QTEST(bar.recommendation, "recommendation");
    }

    void longReportPagesOn()
    {
        // Every nutrient, 21 days of three meals of 15 foods, in detail: far
        // more than the 12000 lines the printing was first laid out for. No
        // line is lost and the pages cover them all.
        QByteArray all;
        for (int n = 15; n <= 86; ++n)
            all += QByteArray::number(n) + "\r\n";
        PrintFixture f(all);
        for (int d = 0; d < 21; ++d)
            for (int m = 0; m < 3; ++m)
                for (int r = 1; r <= 15; ++r)
                    f.putRow(d, m, r, u"Mat %1"_s.arg(r), u"st"_s, 50, 100, 400, 3, 2);
        PrintOptions o;
        o.scope = PrintScope::AllDays;
        o.pies = true;
        o.notes = true;
        f.p().registrationFile().infoLines = QStringList{u"Anteckning 1"_s, u"Anteckning 2"_s};
        f.p().recalculateAll();
        const ReportDocument doc = ReportDocument::build(reportSourceOf(f.p()), o);
        QVERIFY(doc.lines.size() > PrintLines::TypicalCapacity);
        QCOMPARE(doc.lines.at(doc.lines.size() - 1).group, u"Sammanställning"_s);
        QCOMPARE(doc.groups().size(), std::size_t(21 * 4 + 1));
        const std::vector<ReportPage> pages = doc.paginate(60, 16);
        int covered = 0;
        int pieBands = 0;
        int previousEnd = 0;
        for (const ReportPage& page : pages) {
            QCOMPARE(page.first, previousEnd);
            QVERIFY(page.end - page.first + (page.pieBand ? 16 : 0) <= 60);
            covered += page.end - page.first;
            previousEnd = page.end;
            pieBands += page.pieBand ? 1 : 0;
        }
        QCOMPARE(covered, doc.lines.size());
        QCOMPARE(pieBands, 21 * 4 + 1);
        QVERIFY(pages.back().notesTitle);
        QCOMPARE(pages.back().notesEnd, 2);
    }

    void paginationOfNotes()
    {
        ReportDocument doc;
        doc.lines.beginGroup(u"A"_s);
        for (int i = 0; i < 8; ++i)
            doc.lines.append(u"x"_s);
        doc.notesBand = true;
        for (int i = 0; i < 12; ++i)
            doc.notes << u"n"_s;
        // 10 lines a page: 8 lines leave too little room; the title and 8
        // notes fill the next page, the last 4 notes a third.
        const std::vector<ReportPage> pages = doc.paginate(10, 4);
        QCOMPARE(pages.size(), std::size_t(3));
        QCOMPARE(pages[1].notesFirst, 0);
        QCOMPARE(pages[1].notesEnd, 8);
        QVERIFY(pages[1].notesTitle);
        QCOMPARE(pages[2].notesFirst, 8);
        QCOMPARE(pages[2].notesEnd, 12);
        QCOMPARE(pages[2].group, 0);
        // An empty report still has one page.
        QCOMPARE(ReportDocument().paginate(10, 4).size(), std::size_t(1));
    }

    // A heading the user typed between the foods prints as that heading,
    // never as a food of 0 g with zeros, at every level that lists foods.
    void typedHeadingRowIsAHeading_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("compact");
        QTest::newRow("in detail") << int(PrintLevel::AllFoods) << false;
        QTest::newRow("amount list") << int(PrintLevel::MealSums) << false;
        QTest::newRow("compact") << int(PrintLevel::AllFoods) << true;
    }
    void typedHeadingRowIsAHeading()
    {
        QFETCH(int, level);
        QFETCH(bool, compact);
        PrintFixture f;
        f.breakfast();
        MealRow& heading = f.p().registration().edit(0, 0, 3);
        heading.code.set(u"*:Efter träningen"_s);
        heading.name.set(u"Efter träningen"_s);
        f.putRow(0, 0, 4, u"Banan"_s, u"st"_s, 120, 120, 400, 1, 0.3f);
        PrintOptions o;
        o.scope = compact ? PrintScope::Day : PrintScope::Meal;
        o.level = PrintLevel(level);
        o.compact = compact;
        const PrintLines lines = build(f, o);
        int at = -1;
        for (int i = 0; i < lines.size(); ++i) {
            if (lines.at(i).text.contains(u"Efter träningen"_s)) {
                QCOMPARE(at, -1);
                at = i;
            }
        }
        QVERIFY(at >= 0);
        QCOMPARE(lines.at(at).text, u"Efter träningen"_s);
        QCOMPARE(lines.at(at).kind, LineKind::Heading);
        QVERIFY(lines.at(at + 1).text.isEmpty() || lines.at(at + 1).text.startsWith(u"Banan"_s));
    }

    // No " / " without both a print heading and an organisation.
    void pageHeading_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("heading");
        QTest::newRow("both") << u"Kontroll"_s << u"Mottagningen"_s << u"Kontroll / Mottagningen"_s;
        QTest::newRow("no owner") << u"Kontroll 1 åsa"_s << QString() << u"Kontroll 1 åsa"_s;
        QTest::newRow("no title") << QString() << u"Mottagningen"_s << u"Mottagningen"_s;
        QTest::newRow("neither") << QString() << u"  "_s << QString();
    }
    void pageHeading()
    {
        QFETCH(QString, title);
        QFETCH(QString, owner);
        QFETCH(QString, heading);
        QCOMPARE(ReportDocument::headingOf(title, owner), heading);
    }

    // The report's own words follow the interface language through the
    // packs: the sums, the bar scale, "Norm:", the page numbers, the pies.
    void reportTextsInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("daySum");
        QTest::addColumn<QString>("norm");
        QTest::addColumn<QString>("scaleEnd");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("pie");
        QTest::newRow("svenska") << u"svenska"_s << u"* Dagsumma *"_s << u"Norm: Test"_s << u"Rek."_s
                                 << u"Sida 7 av 8"_s << u"Energifördelning, VERKLIG"_s;
        QTest::newRow("engelska") << u"engelska"_s << u"* Day total *"_s << u"Norm: Test"_s << u"Rec."_s
                                  << u"Page 7 of 8"_s << u"Energy distribution, ACTUAL"_s;
        QTest::newRow("danska") << u"danska"_s << u"* Dagsum *"_s << u"Norm: Test"_s << u"Anb."_s
                                << u"Side 7 af 8"_s << u"Energifordeling, FAKTISK"_s;
        QTest::newRow("norska") << u"norska"_s << u"* Dagsum *"_s << u"Norm: Test"_s << u"Anb."_s
                                << u"Side 7 av 8"_s << u"Energifordeling, FAKTISK"_s;
    }
    void reportTextsInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, daySum);
        QFETCH(QString, norm);
        QFETCH(QString, scaleEnd);
        QFETCH(QString, page);
        QFETCH(QString, pie);
        PrintFixture f;
        f.breakfast();
        const LanguageSwitch::Plan plan =
            LanguageSwitch::prepare(f.folder.path(), language, f.p().language());
        QVERIFY2(plan.error.isEmpty(), qPrintable(plan.error));
        f.p().recalculateAll();
        PrintOptions o;
        o.scope = PrintScope::Day;
        o.level = PrintLevel::DaySums;
        o.pies = true;
        const ReportDocument doc = ReportDocument::build(reportSourceOf(f.p()), o);
        const QStringList all = texts(doc.lines);
        QVERIFY2(all.contains(pad(daySum) + u"   1312   14.5    3.1"_s), qPrintable(all.join(u'\n')));
        QVERIFY(!all.filter(norm).isEmpty());
        bool scale = false;
        for (const PrintLine& l : doc.lines.lines())
            scale = scale || (l.kind == LineKind::Scale && l.text.trimmed().endsWith(scaleEnd));
        QVERIFY(scale);
        QCOMPARE(doc.texts.pageOf(7, 8), page);
        QCOMPARE(doc.actualPie(doc.groups().front()).title, pie);
        if (language != u"svenska"_s) {
            // Nothing of the Swedish report words is left.
            for (const QString& swedish : {u"Dagsumma"_s, u"Energifördelning:"_s, u"%av rek."_s})
                QVERIFY2(all.filter(swedish).isEmpty(), qPrintable(swedish));
        }
    }
};

QTEST_GUILESS_MAIN(TestPrintLines)
#include "tst_print_lines.moc"
