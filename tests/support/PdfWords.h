#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

// The words of a PDF with their boxes, as poppler's `pdftotext -bbox` finds
// them: what a reader of the file sees, and where. Boxes are in points from
// the page's top left.
namespace PdfWords
{

struct Word {
    QString text;
    QRectF box;
};

struct Page {
    double width = 0;
    double height = 0;
    std::vector<Word> words;
    QStringList texts() const;
    bool has(const QString& word) const;
};

// Empty when pdftotext fails.
std::vector<Page> read(const QString& pdfPath);

// The pairs of words whose boxes overlap by more than `slack` points each
// way, as "a / b" texts; empty when no two boxes overlap.
QStringList overlaps(const Page& page, double slack = 0.5);

// The words that stand (partly) outside the page.
QStringList outside(const Page& page);

} // namespace PdfWords
