#include "Bench.h"
#include "ReportOutputs.h"
#include "ReportPainter.h"
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "printing/ReportDocument.h"
#include "printing/ReportWriter.h"
#include "program/Program.h"
#include "program/ReportSourceOf.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <ctime>

using namespace Qt::StringLiterals;

namespace
{

// A full period: 21 days of four meals of eight foods, every nutrient
// selected, printed in detail over all days with bars, energy lines and pies.
struct FullPeriod {
    TestFolder folder;
    ScriptedDialogs dialogs;
    std::unique_ptr<Program> program;
    PrintOptions options;

    FullPeriod()
    {
        QByteArray all;
        for (int n = 15; n <= 86; ++n)
            all += QByteArray::number(n) + "\r\n";
        folder.write(u"nvval.txt"_s, all);
        program = std::make_unique<Program>(folder.path(), dialogs);
        if (!program->startUp())
            qFatal("start-up failed");
        program->completeStartUp();
        for (int d = 0; d < 21; ++d) {
            for (int m = 0; m < 4; ++m) {
                for (int r = 1; r <= 8; ++r) {
                    MealRow& row = program->registration().edit(d, m, r);
                    row.code.setAscii("5_53");
                    row.name.set(u"Livsmedel %1 i måltid %2"_s.arg(r).arg(m + 1));
                    row.unit.set(u"port"_s);
                    row.unitWeight = 150;
                    row.grams = 50.0f * float(r);
                    for (int j = 0; j < Nutrient::Count; ++j)
                        row.nutrients[std::size_t(j)] = float(j % 13 + r) * 1.7f;
                }
            }
        }
        program->recalculateAll();
        options.scope = PrintScope::AllDays;
        options.level = PrintLevel::AllFoods;
        options.pies = true;
    }
};

void measure(ReportFormat format, const char* name)
{
    FullPeriod period;
    QTemporaryDir dir;
    const QString path = dir.filePath(u"rapport."_s + ReportFiles::extension(format));
    int lines = 0;
    const std::clock_t cpuStart = std::clock();
    const double ms = Bench::medianMs(
        [&] {
            const ReportDocument doc = ReportDocument::build(reportSourceOf(*period.program), period.options);
            lines = doc.lines.size();
            QString error;
            ReportOutputs writer;
            if (!writer.write(format, doc, path, error))
                qFatal("%s", qPrintable(error));
        },
        5);
    // The processor time of one run besides the wall time: on a shared,
    // busy machine the wall time mostly measures waiting.
    const double cpu = 1000.0 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC / 5.0;
    Bench::report(name, ms, "ms");
    Bench::report((QByteArray(name).chopped(3) + "_cpu_ms").constData(), cpu, "ms");
    Bench::report("report_21_days_lines", lines, "lines");
}

// Building the lines alone, the part every output shares.
void benchReportLines()
{
    FullPeriod period;
    const double ms = Bench::medianMs(
        [&] { (void)ReportDocument::build(reportSourceOf(*period.program), period.options); }, 5);
    Bench::report("report_lines_21_days_ms", ms, "ms");
}

void benchReportPdf()
{
    measure(ReportFormat::Pdf, "report_pdf_21_days_ms");
}

void benchReportXlsx()
{
    measure(ReportFormat::Excel, "report_xlsx_21_days_ms");
}

// The same lines drawn as plain text by a bare PDF writer, at the same font
// and over the same number of pages: what any program pays for a PDF of this
// much text. Our PDF divided by it says what the report's drawing costs.
void plainPdf(const ReportDocument& doc, const QString& path)
{
    QPdfWriter pdf(path);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(600);
    ReportPainter layout(doc);
    QPainter painter(&pdf);
    const double scale = double(pdf.width()) / (BarLine::LineWidth + 2 * ReportPainter::Margin);
    layout.layout(double(pdf.height()) / scale);
    painter.setFont(ReportPainter::detailFont(&pdf));
    const std::vector<ReportPage>& pages = layout.pages();
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (p > 0)
            pdf.newPage();
        painter.save();
        painter.scale(scale, scale);
        double y = ReportPainter::Margin + ReportPainter::HeaderHeight + 11;
        for (int i = pages[p].first; i < pages[p].end; ++i, y += ReportPainter::LineHeight)
            painter.drawText(QPointF(ReportPainter::Margin, y), doc.lines.at(i).text);
        painter.restore();
    }
}

void benchPdfAgainstPlain()
{
    FullPeriod period;
    QTemporaryDir dir;
    const ReportDocument doc = ReportDocument::build(reportSourceOf(*period.program), period.options);
    std::vector<double> ratios;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer t;
        t.start();
        QString error;
        if (!ReportOutputs::writePdf(doc, dir.filePath(u"ours.pdf"_s), error))
            qFatal("%s", qPrintable(error));
        const double ours = double(t.nsecsElapsed());
        t.restart();
        plainPdf(doc, dir.filePath(u"plain.pdf"_s));
        const double plain = double(t.nsecsElapsed());
        ratios.push_back(ours / std::max(plain, 1.0));
    }
    Bench::report("report_pdf_vs_plain_pdf", Bench::median(ratios), "ratio");
}

// One client summary page of the period, as PDF.
void benchSummaryPdf()
{
    FullPeriod period;
    QTemporaryDir dir;
    PrintOptions o;
    o.scope = PrintScope::AllDays;
    o.level = PrintLevel::PeriodSum;
    o.summary = true;
    o.notes = true;
    const QString path = dir.filePath(u"summary.pdf"_s);
    const double ms = Bench::medianMs(
        [&] {
            const ReportDocument doc = ReportDocument::build(reportSourceOf(*period.program), o);
            QString error;
            if (!ReportOutputs::writePdf(doc, path, error))
                qFatal("%s", qPrintable(error));
        },
        7);
    Bench::report("report_summary_pdf_ms", ms, "ms");
}

} // namespace

VELKORA_BENCHMARK(benchReportLines);
VELKORA_BENCHMARK(benchPdfAgainstPlain);
VELKORA_BENCHMARK(benchSummaryPdf);
VELKORA_BENCHMARK(benchReportPdf);
VELKORA_BENCHMARK(benchReportXlsx);
