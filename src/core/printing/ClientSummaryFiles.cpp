#include "printing/ClientSummary.h"
#include "printing/ReportDocument.h"
#include "printing/ReportWriter.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ClientSummary
{

namespace
{

QString percentText(const Row& r)
{
    return r.percent < 0 ? u"-"_s : QString::number(qRound(r.percent)) + u" %"_s;
}

QString recommendationText(const Texts& t, const Row& r)
{
    if (r.recommendation <= 0)
        return u"-"_s;
    const QString amount = amountText(r, r.recommendation) + u' ' + r.unit;
    return r.upperLimit ? t.maximum + u' ' + amount : amount;
}

QString rangeText(const Texts& t, const EnergyRow& e)
{
    return e.low <= 0 ? t.maximum + u' ' + QString::number(e.high) + u" %"_s
                      : u"%1–%2 %"_s.arg(e.low).arg(e.high);
}

QString e(const QString& text)
{
    return text.toHtmlEscaped();
}

} // namespace

ReportPie actualPie(const Page& page, const ReportTexts& texts)
{
    const auto& a = page.actualShares;
    return ReportDocument::energyPie(texts.actualPie, texts, a[0], a[1], a[2], a[3]);
}

ReportPie idealPie(const Page& page, const ReportTexts& texts)
{
    const auto& i = page.idealShares;
    return ReportDocument::energyPie(texts.idealPie, texts, i[0], i[1], i[2], 0);
}

double barShare(const Row& row)
{
    if (row.percent <= 0)
        return 0;
    return std::min(row.percent, ScalePercent) / ScalePercent;
}

QStringList textLines(const Document& doc)
{
    const Texts& t = doc.texts;
    QStringList out;
    for (const Page& p : doc.pages) {
        if (!out.isEmpty())
            out << QString();
        out << t.title + u" – "_s + p.subject;
        for (const QString& s : {p.organisation, p.client, p.days.isEmpty() ? QString() : t.days + p.days,
                                 p.norm, p.normSource}) {
            if (!s.isEmpty())
                out << s;
        }
        out << QString();
        out << t.nutrient.leftJustified(14) + t.intake.rightJustified(14) +
                   t.recommendation.rightJustified(20) + t.percent.rightJustified(12);
        for (const Row& r : p.rows)
            out << r.name.leftJustified(14) + (amountText(r, r.intake) + u' ' + r.unit).rightJustified(14) +
                       recommendationText(t, r).rightJustified(20) + percentText(r).rightJustified(12) +
                       (r.mark == Mark::None ? QString() : u"  "_s + t.markText(r.mark));
        out << t.legend << QString();
        out << t.energy + u':';
        for (const EnergyRow& en : p.energy)
            out << en.name.leftJustified(14) +
                       (QString::number(qRound(en.actual)) + u" %"_s).rightJustified(8) + u"   "_s + t.range +
                       u' ' + rangeText(t, en);
        if (!p.notes.isEmpty())
            out << QString() << doc.reportTexts.notesTitle << p.notes;
    }
    return out;
}

QString html(const ReportDocument& document)
{
    const Document& doc = *document.summary;
    const Texts& t = doc.texts;
    QString s =
        u"<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\"/>\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"/>\n<title>%1</title>\n"_s
            .arg(e(t.title));
    s += u"<style>\n"
         "body { font-family: sans-serif; margin: 1em; max-width: 60em; }\n"
         "section + section { break-before: page; page-break-before: always; }\n"
         "header { border-bottom: 1px solid #000; margin-bottom: 0.8em; }\n"
         "header p { margin: 0.15em 0; }\n"
         "h1 { font-size: 1.3em; margin: 0.2em 0; }\n"
         "table { border-collapse: collapse; width: 100%; }\n"
         "th, td { text-align: left; padding: 0.2em 0.4em; border-bottom: 1px solid #ccc; }\n"
         "td.n { text-align: right; white-space: nowrap; }\n"
         ".bar { position: relative; height: 0.9em; min-width: 6em; background: #eee; }\n"
         ".bar span { position: absolute; left: 0; top: 0; bottom: 0; background: #2b6cb0; }\n"
         ".bar i { position: absolute; top: -0.2em; bottom: -0.2em; border-left: 2px solid #000; }\n"
         "tr.low .bar span { background: #dd8a00; } tr.high .bar span { background: #c53030; }\n"
         ".mark { font-weight: bold; }\n"
         ".notes p { white-space: pre-wrap; overflow-wrap: anywhere; margin: 0.1em 0; }\n"
         ".pies svg { max-width: 45%; height: auto; }\n"
         "@media (max-width: 40em) { th.bar, td.bar { display: none; } }\n"
         "@media print { body { margin: 0; } .bar, .bar span { -webkit-print-color-adjust: exact; "
         "print-color-adjust: exact; } }\n"
         "</style>\n</head>\n<body>\n"_s;
    for (const Page& p : doc.pages) {
        s += u"<section>\n<header>\n<h1>%1 – %2</h1>\n"_s.arg(e(t.title), e(p.subject));
        for (const QString& line : {p.organisation, p.client, p.days.isEmpty() ? QString() : t.days + p.days,
                                    p.norm, p.normSource}) {
            if (!line.isEmpty())
                s += u"<p>%1</p>\n"_s.arg(e(line));
        }
        s += u"</header>\n<table>\n<tr><th>%1</th><th>%2</th><th>%3</th><th>%4</th><th class=\"bar\"></th>"
             "<th></th></tr>\n"_s.arg(e(t.nutrient), e(t.intake), e(t.recommendation), e(t.percent));
        for (const Row& r : p.rows) {
            const QString cls = r.mark == Mark::Low    ? u" class=\"low\""_s
                                : r.mark == Mark::High ? u" class=\"high\""_s
                                                       : QString();
            s += u"<tr%1><td>%2</td><td class=\"n\">%3</td><td class=\"n\">%4</td><td class=\"n\">%5</td>"_s
                     .arg(cls, e(r.name), e(amountText(r, r.intake) + u' ' + r.unit),
                          e(recommendationText(t, r)), e(percentText(r)));
            s += u"<td class=\"bar\"><div class=\"bar\"><span style=\"width: %1%\"></span>"
                 "<i style=\"left: %2%\"></i></div></td>"_s.arg(100.0 * barShare(r), 0, 'f', 1)
                     .arg(100.0 * hundredShare(), 0, 'f', 1);
            s += u"<td class=\"mark\">%1</td></tr>\n"_s.arg(e(t.markText(r.mark)));
        }
        s += u"</table>\n<p>%1</p>\n"_s.arg(e(t.legend));
        s += u"<h2>%1</h2>\n<table>\n<tr><th></th><th>%2</th><th>%3</th></tr>\n"_s.arg(
            e(t.energy), e(t.actual), e(t.range));
        for (const EnergyRow& en : p.energy)
            s += u"<tr><td>%1</td><td class=\"n\">%2 %</td><td class=\"n\">%3</td></tr>\n"_s.arg(
                e(en.name), QString::number(qRound(en.actual)), e(rangeText(t, en)));
        s += u"</table>\n<div class=\"pies\">\n"_s;
        s += ReportFiles::pieSvg(actualPie(p, doc.reportTexts));
        s += ReportFiles::pieSvg(idealPie(p, doc.reportTexts));
        s += u"</div>\n"_s;
        if (!p.notes.isEmpty()) {
            s += u"<div class=\"notes\">\n<h2>%1</h2>\n"_s.arg(e(doc.reportTexts.notesTitle));
            for (const QString& n : p.notes)
                s += u"<p>%1</p>\n"_s.arg(n.isEmpty() ? u"&nbsp;"_s : e(n));
            s += u"</div>\n"_s;
        }
        s += u"</section>\n"_s;
    }
    return s + u"</body>\n</html>\n"_s;
}

} // namespace ClientSummary
