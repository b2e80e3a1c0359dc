#pragma once

#include "printing/ReportWriter.h"

#include <QByteArray>

// Every report file: PDF and Word drawn by the report painter, text, HTML
// and Excel by the core.
class ReportOutputs : public CoreReportWriter
{
public:
    bool write(ReportFormat format, const ReportDocument& document, const QString& path,
               QString& error) override;

    // An A4 PDF of the report's pages, written whole or not at all.
    static bool writePdf(const ReportDocument& document, const QString& path, QString& error);
    // A Word file (RTF): the same lines in Courier New with each bar and pie
    // as a picture, a page break before every group.
    static QByteArray rtf(const ReportDocument& document);
    static bool writeRtf(const ReportDocument& document, const QString& path, QString& error);
};
