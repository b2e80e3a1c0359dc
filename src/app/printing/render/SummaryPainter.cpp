#include "SummaryPainter.h"

#include "ReportPainter.h"
#include "printing/BarLine.h"
#include "printing/ReportDocument.h"

#include <QFontMetricsF>
#include <QPainter>
#include <functional>

using namespace Qt::StringLiterals;

namespace
{

constexpr double Margin = ReportPainter::Margin;
constexpr double Width = BarLine::LineWidth;
constexpr double Row = 17;

// The table's columns, in report pixels from the left margin.
constexpr double NameX = 0, NameW = 125;
constexpr double IntakeX = 125, IntakeW = 105;
constexpr double RecX = 235, RecW = 140;
constexpr double PercentX = 380, PercentW = 65;
constexpr double BarX = 455, BarW = 160;
constexpr double MarkX = 622, MarkW = Width - MarkX;

const QColor Normal(0x2b, 0x6c, 0xb0);
const QColor Low(0xdd, 0x8a, 0x00);
const QColor High(0xc5, 0x30, 0x30);

QString percentText(const ClientSummary::Row& r)
{
    return r.percent < 0 ? u"-"_s : QString::number(qRound(r.percent)) + u" %"_s;
}

} // namespace

SummaryPainter::SummaryPainter(const ClientSummary::Document& document, const QString& heading, Fonts fonts)
    : m_document(document), m_heading(heading), m_fonts(std::move(fonts))
{
}

int SummaryPainter::layout(double height)
{
    m_height = height;
    m_pages = flow(nullptr, -1);
    return m_pages;
}

void SummaryPainter::paintPage(QPainter& painter, int index)
{
    flow(&painter, index);
}

int SummaryPainter::flow(QPainter* painter, int only)
{
    const ClientSummary::Texts& t = m_document.texts;
    const double top = Margin;
    const double bottom = m_height - Margin;
    int page = 0;
    double y = top;
    const bool drawing = painter != nullptr;
    const auto here = [&] { return drawing && page == only; };
    const auto newPage = [&] {
        ++page;
        y = top;
    };
    // Makes room for `height`, on a new page when the page has too little.
    const auto room = [&](double height) {
        if (y + height > bottom && y > top)
            newPage();
    };
    const auto text = [&](double x, double w, double h, int align, const QString& s, const QFont& font) {
        if (!here())
            return;
        painter->setFont(font);
        painter->setPen(Qt::black);
        const QFontMetricsF m(font, painter->device());
        painter->drawText(QRectF(Margin + x, y, w, h), align | Qt::AlignVCenter,
                          m.elidedText(s, Qt::ElideRight, w));
    };

    for (std::size_t p = 0; p < m_document.pages.size(); ++p) {
        const ClientSummary::Page& pg = m_document.pages[p];
        if (p > 0)
            newPage();
        text(0, Width, 26, Qt::AlignLeft, t.title + u" – "_s + pg.subject, m_fonts.title);
        y += 28;
        for (const QString& line :
             {pg.organisation, pg.client, pg.days.isEmpty() ? QString() : t.days + pg.days, pg.norm,
              pg.normSource}) {
            if (line.isEmpty())
                continue;
            text(0, Width, Row, Qt::AlignLeft, line, m_fonts.text);
            y += Row;
        }
        if (here())
            painter->drawLine(QPointF(Margin, y + 4), QPointF(Margin + Width, y + 4));
        y += 12;

        const auto tableHeader = [&] {
            text(NameX, NameW, Row, Qt::AlignLeft, t.nutrient, m_fonts.bold);
            text(IntakeX, IntakeW, Row, Qt::AlignRight, t.intake, m_fonts.bold);
            text(RecX, RecW, Row, Qt::AlignRight, t.recommendation, m_fonts.bold);
            text(PercentX, PercentW, Row, Qt::AlignRight, t.percent, m_fonts.bold);
            y += Row + 2;
        };
        room(3 * Row);
        tableHeader();
        for (const ClientSummary::Row& r : pg.rows) {
            if (y + Row > bottom) {
                newPage();
                tableHeader();
            }
            const QFont& font = r.mark == ClientSummary::Mark::None ? m_fonts.text : m_fonts.bold;
            text(NameX, NameW, Row, Qt::AlignLeft, r.name, font);
            text(IntakeX, IntakeW, Row, Qt::AlignRight,
                 ClientSummary::amountText(r, r.intake) + u' ' + r.unit, font);
            QString rec = u"-"_s;
            if (r.recommendation > 0) {
                rec = ClientSummary::amountText(r, r.recommendation) + u' ' + r.unit;
                if (r.upperLimit)
                    rec = t.maximum + u' ' + rec;
            }
            text(RecX, RecW, Row, Qt::AlignRight, rec, font);
            text(PercentX, PercentW, Row, Qt::AlignRight, percentText(r), font);
            if (here()) {
                const QColor colour = r.mark == ClientSummary::Mark::Low    ? Low
                                      : r.mark == ClientSummary::Mark::High ? High
                                                                            : Normal;
                painter->fillRect(QRectF(Margin + BarX, y + 3, BarW, Row - 6), QColor(0xee, 0xee, 0xee));
                painter->fillRect(QRectF(Margin + BarX, y + 3, BarW * ClientSummary::barShare(r), Row - 6),
                                  colour);
                QPen pen(Qt::black);
                pen.setWidthF(1.5);
                painter->setPen(pen);
                const double x100 = Margin + BarX + BarW * ClientSummary::hundredShare();
                painter->drawLine(QPointF(x100, y + 1), QPointF(x100, y + Row - 1));
            }
            text(MarkX, MarkW, Row, Qt::AlignLeft, t.markText(r.mark), m_fonts.bold);
            y += Row;
        }
        // The legend, wrapped to the width.
        y += 4;
        const QStringList legend = ReportDocument::wrap({t.legend}, 100);
        room(Row * legend.size());
        for (const QString& l : legend) {
            text(0, Width, Row, Qt::AlignLeft, l, m_fonts.text);
            y += Row;
        }

        y += 10;
        room(Row * 6);
        text(0, Width, Row + 2, Qt::AlignLeft, t.energy, m_fonts.bold);
        y += Row + 2;
        text(IntakeX, IntakeW, Row, Qt::AlignRight, t.actual, m_fonts.bold);
        text(RecX, RecW, Row, Qt::AlignRight, t.range, m_fonts.bold);
        y += Row;
        for (const ClientSummary::EnergyRow& e : pg.energy) {
            text(NameX, NameW, Row, Qt::AlignLeft, e.name, m_fonts.text);
            text(IntakeX, IntakeW, Row, Qt::AlignRight, QString::number(qRound(e.actual)) + u" %"_s,
                 m_fonts.text);
            const QString range = e.low <= 0 ? t.maximum + u' ' + QString::number(e.high) + u" %"_s
                                             : u"%1–%2 %"_s.arg(e.low).arg(e.high);
            text(RecX, RecW, Row, Qt::AlignRight, range, m_fonts.text);
            y += Row;
        }

        y += 8;
        room(ReportPainter::PieHeight);
        if (here()) {
            ReportPainter::paintPies(*painter, Margin, y,
                                     ClientSummary::actualPie(pg, m_document.reportTexts),
                                     ClientSummary::idealPie(pg, m_document.reportTexts), m_fonts.text);
        }
        y += ReportPainter::PieHeight;

        if (!pg.notes.isEmpty()) {
            room(Row * 3);
            text(0, Width, Row, Qt::AlignLeft, m_document.reportTexts.notesTitle, m_fonts.bold);
            y += Row;
            for (const QString& n : ReportDocument::wrap(pg.notes, 100)) {
                room(Row);
                text(0, Width, Row, Qt::AlignLeft, n, m_fonts.text);
                y += Row;
            }
        }
    }
    return page + 1;
}
