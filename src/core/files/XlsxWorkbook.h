#pragma once

#include <QString>
#include <memory>

// A spreadsheet file in the Excel format with one or more sheets, where
// numbers go into cells as numbers (a researcher computes with them) and
// texts as texts. The file is built aside and moved into place whole on
// close(), so a failed write never leaves a half file under the user's name.
class XlsxWorkbook
{
public:
    explicit XlsxWorkbook(const QString& path);
    ~XlsxWorkbook();
    XlsxWorkbook(const XlsxWorkbook&) = delete;
    XlsxWorkbook& operator=(const XlsxWorkbook&) = delete;

    // Starts a new sheet; later cells go into it. Names are cut to Excel's
    // 31 characters and stripped of the characters Excel refuses.
    bool addSheet(const QString& name);
    // Rows and columns count from 0. Writing before addSheet() adds "Sheet1".
    void writeNumber(int row, int column, double value);
    // A number shown with `decimals` decimals (0-6) and kept unrounded.
    void writeNumber(int row, int column, double value, int decimals);
    void writeText(int row, int column, const QString& text);
    void writeBoldText(int row, int column, const QString& text);
    void setColumnWidth(int column, double width);
    // Keeps the first row in view while the sheet scrolls.
    void freezeTopRow();
    // The filter buttons on the header row of the rows [firstRow, lastRow].
    void setAutoFilter(int firstRow, int firstColumn, int lastRow, int lastColumn);

    // Writes the file. False (and the previous file of that name left as it
    // was) when anything failed; error() then says why.
    bool close();
    QString error() const { return m_error; }

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    QString m_error;
};
