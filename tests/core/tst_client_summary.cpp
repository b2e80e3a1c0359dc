#include "PrintFixture.h"
#include "program/ReportSourceOf.h"

#include "printing/ClientSummary.h"
#include "printing/ReportDocument.h"
#include "printing/ReportWriter.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

// "Sammanfattning för klienten" against values worked out by hand for two
// days: day 1 porridge and milk (1312 kJ, 14.504 g protein, 3.09 g fat, no
// sodium), day 2 a sandwich (1000 kJ, 40 g protein, 100 g fat, 3000 mg
// sodium); norm 10000 kJ, 50 g protein, 70 g fat, at most 2400 mg sodium.
class TestClientSummary : public QObject
{
    Q_OBJECT

    static void twoDays(PrintFixture& f)
    {
        f.breakfast();
        MealRow& sandwich = f.putRow(1, 1, 1, u"Smörgås"_s, u"st"_s, 50, 100, 1000, 40, 100);
        sandwich.nutrients[Nutrient::Sodium] = 3000;
        f.p().norm.active[Nutrient::Sodium] = 2400;
        f.p().registration().dayNames[0] = u"Måndag"_s;
        f.p().registration().dayNames[1] = u"Tisdag"_s;
        f.p().settings().ownerText = u"Mottagningen"_s;
        f.p().registrationFile().infoLines = {u"Ät frukost varje dag."_s};
        f.p().recalculateAll();
    }

    static void verifyRow(const ClientSummary::Row& r, const QString& name, double intake,
                          double recommendation, double percent, ClientSummary::Mark mark)
    {
        QCOMPARE(r.name, name);
        QVERIFY2(std::abs(r.intake - intake) < 1e-3, qPrintable(u"%1: %2"_s.arg(name).arg(r.intake)));
        QCOMPARE(r.recommendation, recommendation);
        QVERIFY2(std::abs(r.percent - percent) < 0.05, qPrintable(u"%1: %2 %"_s.arg(name).arg(r.percent)));
        QCOMPARE(int(r.mark), int(mark));
    }

private slots:
    void periodAndDays()
    {
        PrintFixture f("15\r\n19\r\n20\r\n38\r\n");
        twoDays(f);
        PrintOptions o;
        o.scope = PrintScope::AllDays;
        o.title = u"Kontroll"_s;
        o.notes = true;
        const ClientSummary::Document doc = ClientSummary::build(reportSourceOf(f.p()), o);
        QCOMPARE(int(doc.pages.size()), 3); // the period, then each day
        const ClientSummary::Page& period = doc.pages[0];
        QCOMPARE(period.subject, u"Perioden"_s);
        QCOMPARE(period.organisation, u"Mottagningen"_s);
        QCOMPARE(period.client, u"Kontroll"_s);
        QCOMPARE(period.days, u"Måndag, Tisdag"_s);
        QCOMPARE(period.norm, u"Norm: Test"_s);
        QCOMPARE(period.notes, QStringList{u"Ät frukost varje dag."_s});
        QCOMPARE(int(period.rows.size()), 4);
        using M = ClientSummary::Mark;
        // The average of the two days: under 2/3 is low; sodium is a limit, never low.
        verifyRow(period.rows[0], u"Energi"_s, 1156, 10000, 11.56, M::Low);
        verifyRow(period.rows[1], u"Protein"_s, 27.252, 50, 54.504, M::Low);
        verifyRow(period.rows[2], u"Fett"_s, 51.545, 70, 73.636, M::None);
        verifyRow(period.rows[3], u"Natrium"_s, 1500, 2400, 62.5, M::None);
        QVERIFY(period.rows[3].upperLimit);
        // Day 2 alone: the sodium above its limit, the fat above 100 % but no limit.
        const ClientSummary::Page& tuesday = doc.pages[2];
        QCOMPARE(tuesday.subject, u"Tisdag"_s);
        QVERIFY(tuesday.notes.isEmpty());
        verifyRow(tuesday.rows[1], u"Protein"_s, 40, 50, 80, M::None);
        verifyRow(tuesday.rows[2], u"Fett"_s, 100, 70, 142.857, M::None);
        verifyRow(tuesday.rows[3], u"Natrium"_s, 3000, 2400, 125, M::High);
        QCOMPARE(doc.texts.markText(M::High), u"Över gränsen"_s);
        // The energy distribution of the period next to its ranges.
        QCOMPARE(period.energy[0].name, u"Protein"_s);
        QCOMPARE(period.energy[0].actual, double(f.p().totals().periodEnergy[EnergyShares::Protein]));
        QCOMPARE(period.energy[0].low, 10.0);
        QCOMPARE(period.energy[0].high, 20.0);

        // Only the period when only its sum is asked for; one page for a day.
        o.level = PrintLevel::PeriodSum;
        QCOMPARE(int(ClientSummary::build(reportSourceOf(f.p()), o).pages.size()), 1);
        o.scope = PrintScope::Day;
        o.day = 1;
        const ClientSummary::Document day = ClientSummary::build(reportSourceOf(f.p()), o);
        QCOMPARE(int(day.pages.size()), 1);
        QCOMPARE(day.pages[0].subject, u"Tisdag"_s);
    }

    // The text and web outputs say the same in words: intake, recommendation,
    // percent and the marks.
    void textAndWebPage()
    {
        PrintFixture f("15\r\n19\r\n20\r\n38\r\n");
        twoDays(f);
        PrintOptions o;
        o.scope = PrintScope::AllDays;
        o.level = PrintLevel::PeriodSum;
        o.summary = true;
        const ReportDocument doc = ReportDocument::build(reportSourceOf(f.p()), o);
        QVERIFY(doc.summary);
        const QStringList lines = ClientSummary::textLines(*doc.summary);
        QVERIFY(lines.first().startsWith(u"Sammanfattning för klienten"_s));
        QVERIFY2(!lines.filter(QRegularExpression(u"^Energi +1156 kJ +10000 kJ +12 %  Lågt$"_s)).isEmpty(),
                 qPrintable(lines.join(u'\n')));
        QVERIFY(!lines.filter(QRegularExpression(u"^Natrium +1500 mg +högst 2400 mg +63 %$"_s)).isEmpty());
        const QString html = ReportFiles::html(doc);
        QVERIFY(html.contains(u"name=\"viewport\""_s));
        QVERIFY(html.contains(u"<tr class=\"low\"><td>Protein</td><td class=\"n\">27.3 g</td>"_s));
        QVERIFY(html.contains(u"@media print"_s));
    }
};

QTEST_GUILESS_MAIN(TestClientSummary)
#include "tst_client_summary.moc"
