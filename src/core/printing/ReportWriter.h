#pragma once

#include "printing/PrintOptions.h"

#include <QString>

struct ReportDocument;

// Writes a report file of one format. The core writes the text, HTML and
// Excel files itself; the desktop program and the batch command add PDF and
// Word, which need a painter.
class ReportWriter
{
public:
    virtual ~ReportWriter() = default;
    // Writes the whole file or nothing; false with a reason in `error`.
    virtual bool write(ReportFormat format, const ReportDocument& document, const QString& path,
                       QString& error) = 0;
};

// Text, HTML and Excel; PDF and Word are refused with a clear reason.
class CoreReportWriter : public ReportWriter
{
public:
    bool write(ReportFormat format, const ReportDocument& document, const QString& path,
               QString& error) override;
};

namespace ReportFiles
{
// "pdf", "rtf", "xlsx", "html", "txt".
QString extension(ReportFormat format);
// The save dialog's filter, e.g. "PDF-fil (*.pdf)".
QString filter(ReportFormat format);

// The lines one per line, with the group title and a rule where it changes,
// and the notes at the end (Windows-1252, CR LF).
bool writeText(const ReportDocument& document, const QString& path, QString& error);
// One self-contained page: detail lines in a fixed-width font, bar lines and
// pies as inline SVG, a page break before every group.
QString html(const ReportDocument& document);
bool writeHtml(const ReportDocument& document, const QString& path, QString& error);
// A pie as inline SVG, its labels beside it.
QString pieSvg(const struct ReportPie& pie);
// One sheet: texts in column A, every nutrient value as a number in the
// nutrient's own column, bar lines as name, value, unit, percent and
// recommendation cells.
bool writeXlsx(const ReportDocument& document, const QString& path, QString& error);
} // namespace ReportFiles
