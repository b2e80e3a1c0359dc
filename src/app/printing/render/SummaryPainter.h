#pragma once

#include "printing/ClientSummary.h"

#include <QFont>

class QPainter;
class QPaintDevice;

// Draws the client summary on report pages (720 report pixels wide): the
// header, the table of intake against the recommendation with a bar and its
// 100 % line, the words for low and high values, the energy distribution
// with the recommended ranges, the two pies and the notes, wrapped. Content
// that does not fit goes on to the next page.
class SummaryPainter
{
public:
    struct Fonts {
        QFont title;
        QFont text;
        QFont bold;
    };
    SummaryPainter(const ClientSummary::Document& document, const QString& heading, Fonts fonts);

    // The pages the summary takes on a page `height` report pixels high.
    int layout(double height);
    // Draws page `index` with the painter already scaled to report pixels.
    void paintPage(QPainter& painter, int index);

private:
    // Runs through the content: counts the pages, and draws page `only`
    // when a painter is given.
    int flow(QPainter* painter, int only);

    const ClientSummary::Document& m_document;
    QString m_heading;
    Fonts m_fonts;
    double m_height = 1000;
    int m_pages = 1;
};
