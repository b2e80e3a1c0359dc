#include "../core/PrintFixture.h"
#include "program/ReportSourceOf.h"

#include "PdfWords.h"
#include "ReportOutputs.h"
#include "printing/PrintLineBuilder.h"
#include "printing/PrintSelectionWindow.h"
#include "printing/ReportDocument.h"
#include "printing/ReportWriter.h"

#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// The page as poppler draws it, one pixel per point, so the boxes of
// `pdftotext -bbox` fall on it as they are.
QImage renderPage(const QString& pdf, int page, const QString& stem)
{
    QProcess p;
    p.start(u"pdftoppm"_s, {u"-png"_s, u"-r"_s, u"72"_s, u"-f"_s, QString::number(page), u"-l"_s,
                            QString::number(page), u"-singlefile"_s, pdf, stem});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QImage(stem + u".png"_s);
}

// A pixel of a bar or a pie (blue, red, green, orange), not of black text on white.
bool coloured(QRgb c)
{
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    return std::max({r, g, b}) - std::min({r, g, b}) > 90;
}

// The words whose box holds coloured pixels: a bar drawn over a label.
QStringList wordsUnderColour(const PdfWords::Page& page, const QImage& image)
{
    QStringList out;
    for (const PdfWords::Word& w : page.words) {
        const QRect r = w.box.adjusted(1, 1, -1, -1).toRect() & image.rect();
        bool hit = false;
        for (int y = r.top(); y <= r.bottom() && !hit; ++y) {
            for (int x = r.left(); x <= r.right() && !hit; ++x)
                hit = coloured(image.pixel(x, y));
        }
        if (hit)
            out << w.text;
    }
    return out;
}

} // namespace

// The drawn pages of the reports, checked as a reader sees them: every word
// where poppler finds it, no two words on top of each other, no bar over a
// label, and the pages a block of bars or a heading is spread over.
class TestReportPages : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    std::vector<PdfWords::Page> writePdf(const ReportDocument& doc, const QString& name)
    {
        const QString path = m_dir.filePath(name);
        QString error;
        if (!ReportOutputs::writePdf(doc, path, error))
            return {};
        return PdfWords::read(path);
    }

    static void verifyClean(const std::vector<PdfWords::Page>& pages)
    {
        QVERIFY(!pages.empty());
        for (const PdfWords::Page& page : pages) {
            const QStringList over = PdfWords::overlaps(page);
            QVERIFY2(over.isEmpty(), qPrintable(over.join(u", "_s)));
            const QStringList out = PdfWords::outside(page);
            QVERIFY2(out.isEmpty(), qPrintable(out.join(u", "_s)));
        }
    }

private slots:
    // A note written as one long paragraph on one line: wrapped, every word
    // on the page and none past its edge.
    void noteIsWrapped()
    {
        PrintFixture f;
        f.breakfast();
        QStringList words;
        for (int i = 1; i <= 90; ++i)
            words << u"ord%1"_s.arg(i);
        f.p().registrationFile().infoLines = {words.join(u' '), u"Sista raden."_s};
        f.p().recalculateAll();
        PrintOptions o;
        o.notes = true;
        const auto pages = writePdf(ReportDocument::build(reportSourceOf(f.p()), o), u"note.pdf"_s);
        verifyClean(pages);
        QStringList found;
        for (const PdfWords::Page& p : pages)
            found << p.texts();
        for (const QString& w : words)
            QVERIFY2(found.contains(w), qPrintable(w));
        QVERIFY(found.contains(u"raden."_s));
    }

    // "Niacinekv 114.5 mg" and its kind: the labels end before the bars
    // begin, in the PDF and on the page as drawn.
    void barLabelsClearTheBars()
    {
        PrintFixture f("15\r\n21\r\n29\r\n31\r\n");
        MealRow& r = f.putRow(0, 0, 1, u"Lever"_s, u"port"_s, 100, 1000, 300, 20, 5);
        r.nutrients[Nutrient::Carbohydrate] = 21.11f;
        r.nutrients[Nutrient::Riboflavin] = 0.118f;
        r.nutrients[Nutrient::NiacinEquivalents] = 11.45f;
        Norm& n = f.p().norm;
        n.active[Nutrient::Carbohydrate] = 250;
        n.active[Nutrient::Riboflavin] = 1.2f;
        n.active[Nutrient::NiacinEquivalents] = 100;
        f.p().recalculateAll();
        PrintOptions o;
        o.scope = PrintScope::Day;
        o.level = PrintLevel::DaySums;
        const ReportDocument doc = ReportDocument::build(reportSourceOf(f.p()), o);
        QVERIFY(doc.barLayout().barX > BarLine::BarX);
        const QString pdf = m_dir.filePath(u"bars.pdf"_s);
        QString error;
        QVERIFY(ReportOutputs::writePdf(doc, pdf, error));
        const auto pages = PdfWords::read(pdf);
        verifyClean(pages);
        QVERIFY(pages.front().has(u"Niacinekv"_s));
        QVERIFY(pages.front().has(u"114.5"_s));
        QVERIFY(pages.front().has(u"211.1"_s));
        const QImage image = renderPage(pdf, 1, m_dir.filePath(u"bars"_s));
        QVERIFY(!image.isNull());
        const QStringList covered = wordsUnderColour(pages.front(), image);
        QVERIFY2(covered.isEmpty(), qPrintable(covered.join(u", "_s)));
    }

    // The group title and the page heading: side by side when both fit,
    // the heading on the row below when they do not; never on top of each other.
    void titleAndHeadingApart_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("owner");
        QTest::newRow("short") << u"Dag 1"_s << u"Kontroll"_s << u"Mottagningen"_s;
        QTest::newRow("long both") << u"Måndag den 3 mars efter operationen"_s
                                   << u"Uppföljning av kostregistrering vecka 12"_s
                                   << u"Dietistmottagningen vid Universitetssjukhuset"_s;
        QTest::newRow("no owner") << u"Dag 1"_s << u"Kontroll 1 åsa"_s << QString();
    }
    void titleAndHeadingApart()
    {
        QFETCH(QString, day);
        QFETCH(QString, title);
        QFETCH(QString, owner);
        PrintFixture f;
        f.breakfast();
        f.p().registration().dayNames[0] = day;
        f.p().settings().ownerText = owner;
        f.p().recalculateAll();
        PrintOptions o;
        o.title = title;
        const ReportDocument doc = ReportDocument::build(reportSourceOf(f.p()), o);
        QVERIFY(!doc.heading.endsWith(u'/'));
        QVERIFY(!doc.heading.endsWith(u" / "_s));
        const auto pages = writePdf(doc, u"heading.pdf"_s);
        verifyClean(pages);
        const QStringList words = pages.front().texts();
        for (const QString& w : (day + u' ' + title + u' ' + owner).split(u' ', Qt::SkipEmptyParts))
            QVERIFY2(words.contains(w), qPrintable(w));
        QVERIFY(!words.contains(u"/"_s) || !owner.isEmpty());
    }

    // A block of bars that would be split goes whole to the next page; one
    // too long for a page goes on under its title and scale repeated.
    void barBlocksKeepTheirScale_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("bars");
        QTest::newRow("moved whole") << 58 << 12;
        QTest::newRow("longer than a page") << 10 << 110;
    }
    void barBlocksKeepTheirScale()
    {
        QFETCH(int, before);
        QFETCH(int, bars);
        ReportDocument doc;
        doc.lines.beginGroup(u"Dag 1"_s);
        for (int i = 0; i < before; ++i)
            doc.lines.append(u"rad%1"_s.arg(i));
        doc.lines.append(LineKind::BarTitle, u"Normtitel    Dag 1"_s);
        doc.lines.appendEmpty();
        doc.lines.append(LineKind::Scale, PrintLineBuilder::scaleLine(u"%av rek."_s, u"Rek."_s));
        doc.lines.appendEmpty();
        for (int i = 0; i < bars; ++i)
            doc.lines.append(u"!N%1 12.0 g ?95&12.6 g@"_s.arg(i));
        const auto pages = writePdf(doc, u"block.pdf"_s);
        verifyClean(pages);
        int pagesWithBars = 0;
        for (const PdfWords::Page& p : pages) {
            bool bar = false;
            for (const QString& w : p.texts())
                bar = bar || QRegularExpression(u"^N\\d+$"_s).match(w).hasMatch();
            if (!bar)
                continue;
            ++pagesWithBars;
            QVERIFY(p.has(u"Normtitel"_s));
            QVERIFY(p.has(u"150%"_s));
            QVERIFY(p.has(u"Rek."_s));
        }
        QCOMPARE(pagesWithBars, bars > 60 ? 2 : 1);
        QVERIFY(pages.size() >= 2);
    }

    // Print to a file from the preview proposes the registration's name with
    // ".pdf" in its folder, never the page heading.
    void printToFileProposesTheRegistration()
    {
        PrintFixture f;
        f.breakfast();
        const QString diet = m_dir.filePath(u"Kontroll 1 åsa.diet"_s);
        f.p().registrationFile().fileName = diet;
        f.p().recalculateAll();
        PrintOptions o;
        o.title = u"Kontroll 1 åsa"_s;
        const ReportDocument doc = ReportDocument::build(reportSourceOf(f.p()), o);
        QCOMPARE(doc.heading, u"Kontroll 1 åsa"_s);
        QPrinter printer(QPrinter::HighResolution);
        PrintSelectionWindow::preparePrinter(printer, doc);
        QCOMPARE(printer.outputFileName(), m_dir.filePath(u"Kontroll 1 åsa.pdf"_s));
        QCOMPARE(printer.docName(), u"Kontroll 1 åsa"_s);
    }

    // The client summary of two days as a client gets it: the hand-worked
    // values and the words for low and high on the page, nothing on top of
    // anything, no bar or pie over a word of the rendered page.
    void clientSummaryPage()
    {
        PrintFixture f("15\r\n19\r\n20\r\n38\r\n");
        f.breakfast();
        MealRow& sandwich = f.putRow(1, 1, 1, u"Smörgås"_s, u"st"_s, 50, 100, 1000, 40, 100);
        sandwich.nutrients[Nutrient::Sodium] = 3000;
        f.p().norm.active[Nutrient::Sodium] = 2400;
        f.p().settings().ownerText = u"Mottagningen"_s;
        QStringList note;
        for (int i = 1; i <= 60; ++i)
            note << u"anteckning%1"_s.arg(i);
        f.p().registrationFile().infoLines = {note.join(u' ')};
        f.p().recalculateAll();
        PrintOptions o;
        o.scope = PrintScope::AllDays;
        o.title = u"Kontroll"_s;
        o.notes = true;
        o.summary = true;
        const ReportDocument doc = ReportDocument::build(reportSourceOf(f.p()), o);
        const QString pdf = m_dir.filePath(u"summary.pdf"_s);
        QString error;
        QVERIFY(ReportOutputs::writePdf(doc, pdf, error));
        const auto pages = PdfWords::read(pdf);
        QCOMPARE(int(pages.size()), 3);
        verifyClean(pages);
        const PdfWords::Page& period = pages.front();
        for (const QString& w : {u"Sammanfattning"_s, u"Perioden"_s, u"Mottagningen"_s, u"Kontroll"_s,
                                 u"1156"_s, u"10000"_s, u"12"_s, u"27.3"_s, u"55"_s, u"51.5"_s, u"74"_s,
                                 u"1500"_s, u"högst"_s, u"2400"_s, u"Lågt"_s, u"Energifördelning"_s})
            QVERIFY2(period.has(w), qPrintable(w));
        for (const QString& w : note)
            QVERIFY2(period.has(w), qPrintable(w));
        QVERIFY(pages[2].has(u"Över"_s) && pages[2].has(u"gränsen"_s));
        const QImage image = renderPage(pdf, 1, m_dir.filePath(u"summary"_s));
        QVERIFY(!image.isNull());
        const QStringList covered = wordsUnderColour(period, image);
        QVERIFY2(covered.isEmpty(), qPrintable(covered.join(u", "_s)));

        // Word: a section of its own per page, the same words.
        const QByteArray rtf = ReportOutputs::rtf(doc);
        QCOMPARE(rtf.count("\\sect\\sectd"), 2);
        QVERIFY(rtf.contains("\\u196?gt") || rtf.contains("L\\u229?gt"));
    }

    // The web page keeps the first empty line of every text block, and the
    // labels of the pies stand inside the picture; the Word file numbers its
    // pages and carries each group's title on every page of the group.
    void webPageAndWordFile()
    {
        PrintFixture f;
        f.breakfast();
        f.putRow(0, 1, 1, u"Soppa"_s, u"port"_s, 250, 250, 100, 2, 1);
        f.p().recalculateAll();
        PrintOptions o;
        o.scope = PrintScope::Day;
        o.pies = true;
        const ReportDocument doc = ReportDocument::build(reportSourceOf(f.p()), o);
        const QString html = ReportFiles::html(doc);
        QVERIFY(html.contains(u"<pre>\n"_s));
        QVERIFY(!html.contains(u"<pre>Livsmedel"_s));
        // Each pie label: its extent by its anchor, about 7 pixels a character, within 0-320.
        const QRegularExpression label(
            u"<text x=\"([-0-9.]+)\" y=\"[-0-9.]+\" text-anchor=\"(start|end|middle)\">([^<]*)</text>"_s);
        int labels = 0;
        for (auto it = label.globalMatch(html); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const double x = m.captured(1).toDouble();
            const double width = 7.0 * double(m.captured(3).size());
            const double left = m.captured(2) == u"start"_s ? x
                                : m.captured(2) == u"end"_s ? x - width
                                                            : x - width / 2;
            QVERIFY2(left >= 0 && left + width <= 320, qPrintable(m.captured(0)));
            ++labels;
        }
        QVERIFY(labels >= 6);

        const QByteArray rtf = ReportOutputs::rtf(doc);
        const int groups = int(doc.groups().size());
        QCOMPARE(int(rtf.count("{\\header")), groups);
        QCOMPARE(int(rtf.count("\\fldinst PAGE}")), groups);
        QCOMPARE(int(rtf.count("\\fldinst NUMPAGES}")), groups);
        QVERIFY(rtf.contains("{\\header\\pard\\plain\\f1\\fs18\\tqr\\tx10466 {\\b\\fs28 Dag 1 Lunch}"));
    }
};

QTEST_MAIN(TestReportPages)
#include "tst_report_pages.moc"
