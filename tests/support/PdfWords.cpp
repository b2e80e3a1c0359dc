#include "PdfWords.h"

#include <QProcess>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace PdfWords
{

QStringList Page::texts() const
{
    QStringList out;
    for (const Word& w : words)
        out << w.text;
    return out;
}

bool Page::has(const QString& word) const
{
    for (const Word& w : words) {
        if (w.text == word)
            return true;
    }
    return false;
}

std::vector<Page> read(const QString& pdfPath)
{
    QProcess p;
    p.start(u"pdftotext"_s, {u"-bbox"_s, pdfPath, u"-"_s});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    std::vector<Page> pages;
    QXmlStreamReader xml(p.readAllStandardOutput());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        const auto number = [&a](const QString& name) { return a.value(name).toDouble(); };
        if (xml.name() == u"page"_s) {
            Page page;
            page.width = number(u"width"_s);
            page.height = number(u"height"_s);
            pages.push_back(page);
        } else if (xml.name() == u"word"_s && !pages.empty()) {
            const QPointF topLeft(number(u"xMin"_s), number(u"yMin"_s));
            const QPointF bottomRight(number(u"xMax"_s), number(u"yMax"_s));
            Word word;
            word.box = QRectF(topLeft, bottomRight);
            word.text = xml.readElementText();
            pages.back().words.push_back(word);
        }
    }
    return pages;
}

QStringList overlaps(const Page& page, double slack)
{
    QStringList out;
    const std::vector<Word>& w = page.words;
    for (std::size_t i = 0; i < w.size(); ++i) {
        const QRectF a = w[i].box.adjusted(slack, slack, -slack, -slack);
        for (std::size_t j = i + 1; j < w.size(); ++j) {
            if (a.intersects(w[j].box.adjusted(slack, slack, -slack, -slack)))
                out << w[i].text + u" / "_s + w[j].text;
        }
    }
    return out;
}

QStringList outside(const Page& page)
{
    QStringList out;
    const QRectF sheet(0, 0, page.width, page.height);
    for (const Word& w : page.words) {
        if (!sheet.contains(w.box))
            out << w.text;
    }
    return out;
}

} // namespace PdfWords
