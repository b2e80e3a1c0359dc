#include "files/XlsxWorkbook.h"

#include "text/TextFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <xlsxwriter.h>

using namespace Qt::StringLiterals;

struct XlsxWorkbook::Impl {
    QString target;
    QTemporaryDir scratch;
    QString scratchFile;
    lxw_workbook* workbook = nullptr;
    lxw_worksheet* sheet = nullptr;
    lxw_format* bold = nullptr;
    std::array<lxw_format*, 7> decimals{}; // number formats "0", "0.0", ... made when first used
    bool failed = false;
};

XlsxWorkbook::XlsxWorkbook(const QString& path) : m_impl(std::make_unique<Impl>())
{
    m_impl->target = path;
    if (!m_impl->scratch.isValid()) {
        m_impl->failed = true;
        m_error = u"Ingen tillfällig mapp kunde skapas."_s;
        return;
    }
    m_impl->scratchFile = m_impl->scratch.filePath(u"book.xlsx"_s);
    m_impl->workbook = workbook_new(QFile::encodeName(m_impl->scratchFile).constData());
    if (!m_impl->workbook) {
        m_impl->failed = true;
        m_error = u"Arbetsboken kunde inte skapas."_s;
        return;
    }
    m_impl->bold = workbook_add_format(m_impl->workbook);
    format_set_bold(m_impl->bold);
}

XlsxWorkbook::~XlsxWorkbook()
{
    // An unclosed workbook is thrown away; the scratch folder goes with it.
    if (m_impl->workbook)
        workbook_close(m_impl->workbook);
}

bool XlsxWorkbook::addSheet(const QString& name)
{
    if (!m_impl->workbook)
        return false;
    QString clean;
    for (const QChar c : name) {
        if (!u"[]:*?/\\"_s.contains(c))
            clean.append(c);
    }
    clean = clean.left(31);
    if (clean.isEmpty())
        clean = u"Sheet%1"_s.arg(1);
    m_impl->sheet = workbook_add_worksheet(m_impl->workbook, clean.toUtf8().constData());
    if (!m_impl->sheet) // a repeated name: let the library number it
        m_impl->sheet = workbook_add_worksheet(m_impl->workbook, nullptr);
    return m_impl->sheet != nullptr;
}

void XlsxWorkbook::writeNumber(int row, int column, double value)
{
    if (!m_impl->sheet && !addSheet(u"Sheet1"_s))
        return;
    if (worksheet_write_number(m_impl->sheet, lxw_row_t(row), lxw_col_t(column), value, nullptr) !=
        LXW_NO_ERROR)
        m_impl->failed = true;
}

void XlsxWorkbook::writeNumber(int row, int column, double value, int decimals)
{
    if (!m_impl->sheet && !addSheet(u"Sheet1"_s))
        return;
    const std::size_t d = std::size_t(std::clamp(decimals, 0, 6));
    lxw_format*& format = m_impl->decimals[d];
    if (!format) {
        format = workbook_add_format(m_impl->workbook);
        const QByteArray pattern = d == 0 ? QByteArray("0") : "0." + QByteArray(int(d), '0');
        format_set_num_format(format, pattern.constData());
    }
    if (worksheet_write_number(m_impl->sheet, lxw_row_t(row), lxw_col_t(column), value, format) !=
        LXW_NO_ERROR)
        m_impl->failed = true;
}

void XlsxWorkbook::freezeTopRow()
{
    if (m_impl->sheet)
        worksheet_freeze_panes(m_impl->sheet, 1, 0);
}

void XlsxWorkbook::setAutoFilter(int firstRow, int firstColumn, int lastRow, int lastColumn)
{
    if (m_impl->sheet && worksheet_autofilter(m_impl->sheet, lxw_row_t(firstRow), lxw_col_t(firstColumn),
                                              lxw_row_t(std::max(lastRow, firstRow)),
                                              lxw_col_t(std::max(lastColumn, firstColumn))) != LXW_NO_ERROR)
        m_impl->failed = true;
}

void XlsxWorkbook::writeText(int row, int column, const QString& text)
{
    if (!m_impl->sheet && !addSheet(u"Sheet1"_s))
        return;
    if (worksheet_write_string(m_impl->sheet, lxw_row_t(row), lxw_col_t(column), text.toUtf8().constData(),
                               nullptr) != LXW_NO_ERROR)
        m_impl->failed = true;
}

void XlsxWorkbook::writeBoldText(int row, int column, const QString& text)
{
    if (!m_impl->sheet && !addSheet(u"Sheet1"_s))
        return;
    if (worksheet_write_string(m_impl->sheet, lxw_row_t(row), lxw_col_t(column), text.toUtf8().constData(),
                               m_impl->bold) != LXW_NO_ERROR)
        m_impl->failed = true;
}

void XlsxWorkbook::setColumnWidth(int column, double width)
{
    if (m_impl->sheet)
        worksheet_set_column(m_impl->sheet, lxw_col_t(column), lxw_col_t(column), width, nullptr);
}

bool XlsxWorkbook::close()
{
    if (!m_impl->workbook)
        return false;
    if (!m_impl->sheet)
        addSheet(u"Sheet1"_s);
    const lxw_error result = workbook_close(m_impl->workbook);
    m_impl->workbook = nullptr;
    if (result != LXW_NO_ERROR) {
        m_error = QString::fromUtf8(lxw_strerror(result));
        return false;
    }
    if (m_impl->failed) {
        m_error = u"En cell kunde inte skrivas."_s;
        return false;
    }
    const std::optional<QByteArray> bytes = TextFile::readBytes(m_impl->scratchFile);
    if (!bytes || !TextFile::writeBytes(m_impl->target, *bytes)) {
        m_error = u"Filen %1 kunde inte skrivas."_s.arg(m_impl->target);
        return false;
    }
    return true;
}
