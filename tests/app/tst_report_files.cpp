#include "../core/PrintFixture.h"
#include "program/ReportSourceOf.h"

#include "ReportOutputs.h"
#include "XlsxCells.h"
#include "diabetes/DoseText.h"
#include "printing/BarLine.h"
#include "printing/DayCurvePrint.h"
#include "printing/ReportDocument.h"
#include "printing/ReportWriter.h"
#include "text/TextFile.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace
{

// The text of a PDF as poppler's pdftotext lays it out.
QString pdfText(const QString& path)
{
    QProcess p;
    p.start(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return u"<pdftotext failed>"_s;
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pdfPages(const QString& path)
{
    QProcess p;
    p.start(u"pdfinfo"_s, {path});
    if (!p.waitForFinished(30000))
        return -1;
    const QRegularExpressionMatch m =
        QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The visible text of an RTF file: groups of pictures and the font table
// dropped, control words removed, "\uN?" turned back into the character.
QString rtfText(const QByteArray& rtf, int* pictures)
{
    QString out;
    *pictures = 0;
    int depth = 0;
    int skipBelow = -1;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{') {
            ++depth;
            if (skipBelow < 0 && (rtf.mid(i, 6) == "{\\pict" || rtf.mid(i, 9) == "{\\fonttbl")) {
                skipBelow = depth;
                if (rtf.mid(i, 6) == "{\\pict")
                    ++*pictures;
            }
        } else if (c == '}') {
            if (depth == skipBelow)
                skipBelow = -1;
            --depth;
        } else if (skipBelow >= 0) {
            continue;
        } else if (c == '\\') {
            const char n = i + 1 < rtf.size() ? rtf[i + 1] : ' ';
            if (n == '\\' || n == '{' || n == '}') {
                out += QChar::fromLatin1(n);
                ++i;
                continue;
            }
            qsizetype j = i + 1;
            while (j < rtf.size() && std::isalpha(uchar(rtf[j])))
                ++j;
            const QByteArray word = rtf.mid(i + 1, j - i - 1);
            qsizetype k = j;
            while (k < rtf.size() && (rtf[k] == '-' || std::isdigit(uchar(rtf[k]))))
                ++k;
            const QByteArray number = rtf.mid(j, k - j);
            if (k < rtf.size() && rtf[k] == ' ')
                ++k;
            if (word == "par" || word == "page")
                out += u'\n';
            else if (word == "tab")
                out += u'\t';
            else if (word == "u") {
                out += QChar(char16_t(number.toInt()));
                if (k < rtf.size() && rtf[k] == '?')
                    ++k;
            }
            i = k - 1;
        } else if (c != '\n' && c != '\r') {
            out += QChar::fromLatin1(c);
        }
    }
    return out;
}

} // namespace

// Every report file written and read back: PDF through pdftotext, Excel cell
// by cell, Word and HTML parsed.
class TestReportFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    ReportDocument breakfastReport(PrintFixture& f, bool pies = true)
    {
        f.breakfast();
        f.p().settings().ownerText = u"Mottagningen"_s;
        f.p().registrationFile().infoLines =
            QStringList{u"Äter gärna gröt."_s, u"Ny kontroll om en månad."_s};
        f.p().recalculateAll();
        PrintOptions o;
        o.title = u"Kontroll"_s;
        o.pies = pies;
        o.notes = true;
        return ReportDocument::build(reportSourceOf(f.p()), o);
    }

    // Breakfast of day 1 with times: porridge (300 kcal) at 07:00, milk
    // (206 kcal) at 12:00, a glucose reading of 5.5 at 8:00, and 60 g
    // carbohydrate with the factor 10 for hour 7 when `doses`. The day is
    // printed with its curve.
    ReportDocument curveReport(PrintFixture& f, bool doses)
    {
        f.breakfast();
        f.p().settings().ownerText = u"Mottagningen"_s;
        MealRow& porridge = f.p().registration().edit(0, 0, 1);
        porridge.nutrients[Nutrient::EnergyKcal] = 100;
        porridge.nutrients[Nutrient::Carbohydrate] = 20;
        porridge.timeText.set(u"07:00"_s);
        porridge.timeSlot = 28;
        MealRow& milk = f.p().registration().edit(0, 0, 2);
        milk.nutrients[Nutrient::EnergyKcal] = 100;
        milk.timeText.set(u"12:00"_s);
        milk.timeSlot = 48;
        f.p().registrationFile().glucose[0][0] = {u"8:00"_s, u"5.5"_s};
        f.p().registrationFile().carbFactor[8] = u"10"_s;
        f.p().recalculateAll();
        PrintOptions o;
        o.title = u"Kontroll"_s;
        o.scope = PrintScope::Day;
        o.level = PrintLevel::DaySums;
        o.notes = true;
        f.p().registrationFile().infoLines = QStringList{u"Ny kontroll om en månad."_s};
        ReportDocument doc = ReportDocument::build(reportSourceOf(f.p()), o);
        DayCurvePlot::Options view;
        view.showGlucose = true;
        view.suggestInsulin = doses;
        doc.dayCurves = DayCurvePrint::curves(reportSourceOf(f.p()), o, view);
        return doc;
    }

private slots:
    // The curve follows the report on a page of its own, in the preview's
    // painter and so in the PDF: its title, marks, axis and legend, and the
    // note under the doses.
    void pdfWithDayCurve()
    {
        PrintFixture f;
        const ReportDocument doc = curveReport(f, true);
        QCOMPARE(doc.dayCurves.size(), std::size_t(1));
        const QString path = m_dir.filePath(u"curve.pdf"_s);
        QString error;
        QVERIFY2(ReportOutputs::writePdf(doc, path, error), qPrintable(error));
        QCOMPARE(pdfPages(path), 2);
        const QString text = pdfText(path);
        const qsizetype page2 = text.indexOf(u'\f');
        QVERIFY(page2 > 0);
        const QString curvePage = text.mid(page2);
        QVERIFY2(curvePage.contains(u"Dygnskurva"_s), qPrintable(curvePage));
        QVERIFY(curvePage.contains(u"Dag 1: Fördelning av Kalorier kc"_s));
        QVERIFY(curvePage.contains(u"Sida 2 av 2"_s));
        QVERIFY(curvePage.contains(u"300 kc = 59%"_s));
        QVERIFY(curvePage.contains(u"206 kc = 41%"_s));
        QVERIFY(curvePage.contains(u"5.5 mmol"_s));
        QVERIFY(curvePage.contains(u"6.0 IE"_s));
        QVERIFY(curvePage.contains(u"Klockan"_s));
        QVERIFY(curvePage.contains(u"Blodsocker"_s));
        QVERIFY(curvePage.contains(u"ersätter inte ordination"_s));
        QVERIFY(!text.left(page2).contains(u"Fördelning av"_s));
        // The notes close the report's lines; the curve follows them.
        QVERIFY(text.left(page2).contains(u"Ny kontroll om en månad."_s));
    }

    // The other report files carry the curve as a picture (Word), inline SVG
    // (HTML) or its values as a table (text, Excel); no dose without the
    // choice, and then no note.
    void otherFilesWithDayCurve()
    {
        PrintFixture f;
        const ReportDocument doc = curveReport(f, false);
        QCOMPARE(doc.dayCurves.size(), std::size_t(1));
        QString error;

        int pictures = 0;
        const QString rtf = rtfText(ReportOutputs::rtf(doc), &pictures);
        QVERIFY2(rtf.contains(u"Dygnskurva\tKontroll / Mottagningen"_s), qPrintable(rtf));
        QVERIFY(rtf.contains(u"Dag 1: Fördelning av Kalorier kc"_s));
        QCOMPARE(pictures, 3 + 1); // the day's three bars and the curve
        QVERIFY(!rtf.contains(DoseText::calculationNote()));

        const QString html = ReportFiles::html(doc);
        QXmlStreamReader x(html);
        int curves = 0;
        QStringList svgTexts;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == u"svg")
                curves += x.attributes().value(u"class"_s) == u"daycurve" ? 1 : 0;
            else if (x.isStartElement() && x.name() == u"text")
                svgTexts << x.readElementText();
        }
        QVERIFY2(!x.hasError(), qPrintable(x.errorString()));
        QCOMPARE(curves, 1);
        QVERIFY(svgTexts.contains(u"Dag 1: Fördelning av Kalorier kc"_s));
        QVERIFY(svgTexts.contains(u"300 kc = 59%"_s));
        QVERIFY(svgTexts.contains(u"5.5 mmol"_s));

        const QString txt = m_dir.filePath(u"curve.txt"_s);
        QVERIFY(ReportFiles::writeText(doc, txt, error));
        const auto lines = TextFile::readLines(txt);
        QVERIFY(lines);
        const qsizetype at = lines->indexOf(u"Dygnskurva"_s);
        QVERIFY(at > 0);
        const qsizetype note = lines->indexOf(u"Ny kontroll om en månad."_s);
        QVERIFY(note > 0 && note < at);
        QCOMPARE(
            lines->mid(at, 8),
            (QStringList{u"Dygnskurva"_s, u"=========="_s, u"Dag 1: Fördelning av Kalorier kc"_s, QString(),
                         u"Serie       Klockan   Värde"_s, u"Mat         07:00     300 kc = 59%"_s,
                         u"Mat         12:00     206 kc = 41%"_s, u"Blodsocker  08:00     5.5 mmol"_s}));

        const QString xlsx = m_dir.filePath(u"curve.xlsx"_s);
        QVERIFY2(ReportFiles::writeXlsx(doc, xlsx, error), qPrintable(error));
        const auto cells = XlsxCells::read(xlsx, 3); // the sheet of the heading, notes and curves
        QVERIFY(cells);
        int food = 0;
        for (auto it = cells->cbegin(); it != cells->cend(); ++it) {
            if (it.value() == QVariant(u"Mat"_s) && it.key().startsWith(u'A')) {
                const int n = it.key().mid(1).toInt();
                food = food == 0 ? n : std::min(food, n);
            }
        }
        QVERIFY(food > 0);
        QCOMPARE(cells->value(u"A%1"_s.arg(food - 1)).toString(), u"Serie"_s);
        QCOMPARE(cells->value(u"B%1"_s.arg(food)).toString(), u"07:00"_s);
        QCOMPARE(cells->value(u"C%1"_s.arg(food)).toDouble(), 7.0);
        QCOMPARE(cells->value(u"D%1"_s.arg(food)).toDouble(), 300.0);
        QCOMPARE(cells->value(u"E%1"_s.arg(food)).toDouble(), 300.0 * 100 / 506);
        QCOMPARE(cells->value(u"F%1"_s.arg(food)).toString(), u"300 kc = 59%"_s);
        QCOMPARE(cells->value(u"A%1"_s.arg(food + 2)).toString(), u"Blodsocker"_s);
        QCOMPARE(cells->value(u"D%1"_s.arg(food + 2)).toDouble(), 5.5);
    }

    void pdf()
    {
        PrintFixture f;
        const ReportDocument doc = breakfastReport(f);
        const QString path = m_dir.filePath(u"r.pdf"_s);
        QString error;
        QVERIFY2(ReportOutputs::writePdf(doc, path, error), qPrintable(error));
        QCOMPARE(pdfPages(path), 1);
        const QString text = pdfText(path);
        QVERIFY2(text.contains(u"Dag 1 Frukost"_s), qPrintable(text));
        QVERIFY(text.contains(u"Kontroll / Mottagningen"_s));
        QVERIFY(text.contains(u"Sida 1 av 1"_s));
        QVERIFY(text.contains(QRegularExpression(u"Gröt\\s+900\\s+7\\.5\\s+-"_s)));
        QVERIFY(text.contains(QRegularExpression(u"\\* SUMMA \\*\\s+1312\\s+14\\.5\\s+3\\.1"_s)));
        // The bar line: name and value, the percent, the recommendation.
        QVERIFY(text.contains(QRegularExpression(u"Energi 1312 kJ\\s+52%\\s+2500 kJ"_s)));
        QVERIFY(text.contains(QRegularExpression(u"Protein 14\\.5 g\\s+116%\\s+12\\.5 g"_s)));
        QVERIFY(text.contains(u"Energifördelning, VERKLIG"_s));
        QVERIFY(text.contains(u"Energifördelning, IDEAL"_s));
        QVERIFY(text.contains(u"Prot 68 %"_s));
        QVERIFY(text.contains(u"Info om denna beräkning"_s));
        QVERIFY(text.contains(u"Ny kontroll om en månad."_s));
    }

    void pdfPagesPerGroup()
    {
        // A day in detail: breakfast, lunch and the day summary each start a page.
        PrintFixture f;
        f.breakfast();
        f.putRow(0, 1, 1, u"Soppa"_s, u"port"_s, 250, 250, 100, 2, 1);
        f.p().recalculateAll();
        PrintOptions o;
        o.scope = PrintScope::Day;
        const ReportDocument doc = ReportDocument::build(reportSourceOf(f.p()), o);
        const QString path = m_dir.filePath(u"day.pdf"_s);
        QString error;
        QVERIFY(ReportOutputs::writePdf(doc, path, error));
        QCOMPARE(pdfPages(path), 3);
        const QString text = pdfText(path);
        const qsizetype lunch = text.indexOf(u"Dag 1 Lunch"_s);
        QVERIFY(lunch > 0);
        QVERIFY(text.lastIndexOf(u'\f', lunch) > 0); // a page break before the lunch page
    }

    void failedWriteLeavesNoFile_data()
    {
        QTest::addColumn<int>("format");
        for (int f = 0; f <= int(ReportFormat::Text); ++f)
            QTest::newRow(qPrintable(ReportFiles::extension(ReportFormat(f)))) << f;
    }
    void failedWriteLeavesNoFile()
    {
        QFETCH(int, format);
        PrintFixture f;
        const ReportDocument doc = breakfastReport(f);
        const QString path =
            m_dir.filePath(u"finns-inte/r."_s + ReportFiles::extension(ReportFormat(format)));
        QString error;
        ReportOutputs writer;
        QVERIFY(!writer.write(ReportFormat(format), doc, path, error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(path));
    }

    // One row per food and per sum, every value an unrounded number shown
    // with its decimals, so the food rows add up to the sum row; a frozen,
    // filtered header; bars and pies on the second sheet, the heading and
    // the notes on the third.
    void excelCells()
    {
        PrintFixture f("15\r\n16\r\n19\r\n20\r\n21\r\n22\r\n23\r\n");
        const ReportDocument doc = breakfastReport(f);
        const QString path = m_dir.filePath(u"r.xlsx"_s);
        QString error;
        QVERIFY2(ReportFiles::writeXlsx(doc, path, error), qPrintable(error));
        const auto cells = XlsxCells::read(path);
        QVERIFY(cells);
        QCOMPARE(cells->value(u"A1"_s).toString(), u"Grupp"_s);
        QCOMPARE(cells->value(u"B1"_s).toString(), u"Livsmedel"_s);
        QCOMPARE(cells->value(u"E1"_s).toString(), u"Energi kJ"_s);
        QCOMPARE(cells->value(u"K1"_s).toString(), u"Karoten ug"_s);
        // Porridge: its amount, grams and values; the missing fat value an empty cell.
        QCOMPARE(cells->value(u"A2"_s).toString(), u"Dag 1 Frukost"_s);
        QCOMPARE(cells->value(u"B2"_s).toString(), u"Gröt"_s);
        QCOMPARE(cells->value(u"C2"_s).toString(), u"1.50 port = 300 gram"_s);
        QCOMPARE(cells->value(u"D2"_s).toDouble(), 300.0);
        QCOMPARE(cells->value(u"E2"_s).typeId(), QMetaType::Double);
        QCOMPARE(cells->value(u"E2"_s).toDouble(), 900.0);
        QCOMPARE(cells->value(u"G2"_s).toDouble(), 7.5);
        QVERIFY(!cells->contains(u"H2"_s));
        // Milk's protein unrounded (3.4 g x 2.06), and the sum row equal to the food rows.
        QCOMPARE(cells->value(u"B3"_s).toString(), u"Mjölk"_s);
        QVERIFY(std::abs(cells->value(u"G3"_s).toDouble() - 7.004) < 1e-4);
        QCOMPARE(cells->value(u"B4"_s).toString(), u"* SUMMA *"_s);
        QVERIFY(!cells->contains(u"C4"_s));
        QVERIFY(std::abs(cells->value(u"G4"_s).toDouble() -
                         (cells->value(u"G2"_s).toDouble() + cells->value(u"G3"_s).toDouble())) < 1e-4);
        QCOMPARE(cells->value(u"E4"_s).toDouble(), 1312.0);
        const QByteArray sheet = XlsxCells::part(path, u"xl/worksheets/sheet1.xml"_s).value_or(QByteArray());
        QVERIFY(sheet.contains("state=\"frozen\""));
        QVERIFY(sheet.contains("<autoFilter ref=\"A1:K4\""));
        const QByteArray styles = XlsxCells::part(path, u"xl/styles.xml"_s).value_or(QByteArray());
        QVERIFY(styles.contains("formatCode=\"0.0\""));

        // The bars: name, value, unit, percent, recommendation; the pies with one decimal.
        const auto bars = XlsxCells::read(path, 2);
        QVERIFY(bars);
        int protein = 0;
        int pie = 0;
        for (auto it = bars->cbegin(); it != bars->cend(); ++it) {
            if (it.value() == QVariant(u"Protein"_s) && it.key().startsWith(u'B'))
                protein = it.key().mid(1).toInt();
            if (it.value() == QVariant(u"Energifördelning, VERKLIG"_s))
                pie = it.key().mid(1).toInt();
        }
        QVERIFY(protein > 0 && pie > protein);
        QCOMPARE(bars->value(u"C%1"_s.arg(protein)).toDouble(), 14.5);
        QCOMPARE(bars->value(u"D%1"_s.arg(protein)).toString(), u"g"_s);
        QCOMPARE(bars->value(u"E%1"_s.arg(protein)).toDouble(), 116.0);
        QCOMPARE(bars->value(u"F%1"_s.arg(protein)).toDouble(), 12.5);
        QCOMPARE(bars->value(u"C%1"_s.arg(pie)).toString(), u"Prot"_s);
        const double share = bars->value(u"D%1"_s.arg(pie)).toDouble();
        QVERIFY(share > 0);
        QCOMPARE(std::round(share * 10) / 10, share);

        const auto info = XlsxCells::read(path, 3);
        QVERIFY(info);
        QCOMPARE(info->value(u"A1"_s).toString(), u"Kontroll / Mottagningen"_s);
        bool note = false;
        for (auto it = info->cbegin(); it != info->cend(); ++it)
            note = note || it.value() == QVariant(u"Ny kontroll om en månad."_s);
        QVERIFY(note);
    }

    void wordFile()
    {
        PrintFixture f;
        const ReportDocument doc = breakfastReport(f);
        const QString path = m_dir.filePath(u"r.rtf"_s);
        QString error;
        QVERIFY(ReportOutputs::writeRtf(doc, path, error));
        const auto bytes = TextFile::readBytes(path);
        QVERIFY(bytes);
        QVERIFY(bytes->startsWith("{\\rtf1"));
        QVERIFY(bytes->trimmed().endsWith('}'));
        QCOMPARE(bytes->count('{'), bytes->count('}'));
        int pictures = 0;
        const QString text = rtfText(*bytes, &pictures);
        // Three bars and the two pies are pictures; the text is all there.
        QCOMPARE(pictures, 3 + 2);
        QVERIFY2(text.contains(u"Dag 1 Frukost\tKontroll / Mottagningen"_s), qPrintable(text));
        QVERIFY(text.contains(u"Gröt"_s.leftJustified(50, u' ') + u"    900    7.5      -"_s));
        QVERIFY(text.contains(u"Energi 1312 kJ\t\t52%\t2500 kJ"_s));
        QVERIFY(text.contains(u"Energifördelning: Protein  68%"_s));
        QVERIFY(text.contains(u"Äter gärna gröt."_s));
    }

    void webPage()
    {
        PrintFixture f;
        ReportDocument doc = breakfastReport(f);
        doc.heading = u"<b>&"_s; // escaped, not markup
        const QString html = ReportFiles::html(doc);
        QXmlStreamReader x(html);
        int bars = 0;
        int pies = 0;
        QStringList svgTexts;
        QString pre;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == u"svg") {
                const auto cls = x.attributes().value(u"class"_s);
                bars += cls == u"bar" ? 1 : 0;
                pies += cls == u"pie" ? 1 : 0;
            } else if (x.isStartElement() && x.name() == u"text") {
                svgTexts << x.readElementText();
            } else if (x.isStartElement() && x.name() == u"pre") {
                pre += x.readElementText() + u'\n';
            } else if (x.isStartElement() && x.name() == u"span") {
                QCOMPARE(x.readElementText(), u"<b>&"_s);
            }
        }
        QVERIFY2(!x.hasError(), qPrintable(x.errorString()));
        QCOMPARE(bars, 4); // the scale line and three bars
        QCOMPARE(pies, 2);
        QVERIFY(svgTexts.contains(u"Energi 1312 kJ"_s));
        QVERIFY(svgTexts.contains(u"   52%"_s));
        QVERIFY(svgTexts.contains(u"Prot 68 %"_s));
        QVERIFY(pre.contains(u"Gröt"_s.leftJustified(50, u' ') + u"    900    7.5      -"_s));
        QVERIFY(pre.contains(u"Ny kontroll om en månad."_s));
        // The bar of 52 % is 104 pixels wide.
        QVERIFY(html.contains(u"<rect x=\"140\" y=\"3\" width=\"104\""_s));
    }

    void textFile()
    {
        PrintFixture f;
        const ReportDocument doc = breakfastReport(f, false);
        const QString path = m_dir.filePath(u"r.txt"_s);
        QString error;
        QVERIFY(ReportFiles::writeText(doc, path, error));
        const auto lines = TextFile::readLines(path);
        QVERIFY(lines);
        QCOMPARE(lines->mid(0, 5),
                 (QStringList{u"Kontroll / Mottagningen"_s, u""_s, u"Dag 1 Frukost"_s, u"============="_s,
                              u"Livsmedel"_s.leftJustified(50, u' ') + u" Energi Protei   Fett"_s}));
        QVERIFY(lines->contains(u"!Energi 1312 kJ ?52&2500 kJ@"_s));
        QCOMPARE(lines->last(), u"Ny kontroll om en månad."_s);
    }
};

QTEST_MAIN(TestReportFiles)
#include "tst_report_files.moc"
