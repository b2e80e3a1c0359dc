#include "diabetes/DayCurveSvg.h"

#include "text/NumberFormat.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace DayCurveSvg
{

namespace
{

constexpr double Width = 900;
constexpr double Height = 520;
constexpr double Left = 60;
constexpr double Right = 20;
constexpr double Top = 50;
constexpr double Bottom = 60;
constexpr double PlotWidth = Width - Left - Right;
constexpr double PlotHeight = Height - Top - Bottom;
constexpr double FoodWidth = 0.2;    // hours
constexpr double InsulinWidth = 0.3; // hours

QString n(double v)
{
    return NumberFormat::fixed(v, 1);
}

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

struct Frame {
    double top;
    double xOf(double hours) const { return Left + PlotWidth * std::clamp(hours, -0.5, 24.5) / 24.0; }
    double yOf(double value) const { return Top + PlotHeight * (1.0 - std::clamp(value, 0.0, top) / top); }
};

void bars(QString& out, const Frame& f, const std::vector<DayCurvePlot::Bar>& list, double width,
          const char16_t* colour, bool marks)
{
    for (const DayCurvePlot::Bar& b : list) {
        const double x0 = f.xOf(b.x - width / 2);
        const double x1 = f.xOf(b.x + width / 2);
        const double y = f.yOf(b.height);
        out += u"<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>\n"_s.arg(
            n(x0), n(y), n(x1 - x0), n(f.yOf(0) - y), QString::fromUtf16(colour));
        if (marks)
            out += u"<text x=\"%1\" y=\"%2\" font-size=\"11\" text-anchor=\"middle\">%3</text>\n"_s.arg(
                n(f.xOf(b.x)), n(y - 4), escaped(b.mark));
    }
}

} // namespace

QByteArray write(const DayCurvePlot::Data& data, const Marks& marks)
{
    const Frame f{data.axisTop > 0 ? data.axisTop : DayCurvePlot::AxisTop};
    QString out;
    out += u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"_s;
    out += u"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\" "
           "font-family=\"sans-serif\">\n"_s.arg(n(Width), n(Height));
    out += u"<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"_s;
    out += u"<text x=\"%1\" y=\"28\" font-size=\"16\" text-anchor=\"middle\">%2</text>\n"_s.arg(
        n(Width / 2), escaped(data.title));
    // Axes: hours 0-24 in steps of 2, the left axis in tens.
    out += u"<g stroke=\"#c0c0c0\" stroke-width=\"1\">\n"_s;
    for (int h = 0; h <= 24; h += 2)
        out += u"<line x1=\"%1\" y1=\"%2\" x2=\"%1\" y2=\"%3\"/>\n"_s.arg(n(f.xOf(h)), n(Top), n(f.yOf(0)));
    for (double v = 0; v <= f.top + 1e-9; v += 10)
        out += u"<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%2\"/>\n"_s.arg(n(Left), n(f.yOf(v)),
                                                                          n(Left + PlotWidth));
    out += u"</g>\n"_s;
    for (int h = 0; h <= 24; h += 2)
        out += u"<text x=\"%1\" y=\"%2\" font-size=\"12\" text-anchor=\"middle\">%3</text>\n"_s.arg(
            n(f.xOf(h)), n(f.yOf(0) + 18), QString::number(h));
    for (double v = 0; v <= f.top + 1e-9; v += 10)
        out += u"<text x=\"%1\" y=\"%2\" font-size=\"12\" text-anchor=\"end\">%3</text>\n"_s.arg(
            n(Left - 6), n(f.yOf(v) + 4), QString::number(qRound(v)));
    out += u"<text x=\"%1\" y=\"%2\" font-size=\"13\" text-anchor=\"middle\">Klockan</text>\n"_s.arg(
        n(Left + PlotWidth / 2), n(Height - 18));

    bars(out, f, data.food, FoodWidth, u"#2060c0", marks.food);
    bars(out, f, data.insulin, InsulinWidth, u"#c03030", marks.insulin);

    if (!data.glucose.empty()) {
        QString points;
        for (const DayCurvePlot::Point& p : data.glucose)
            points += n(f.xOf(p.x)) + u',' + n(f.yOf(p.y)) + u' ';
        out += u"<polyline fill=\"none\" stroke=\"#208020\" stroke-width=\"2\" points=\"%1\"/>\n"_s.arg(
            points.trimmed());
        for (const DayCurvePlot::Point& p : data.glucose) {
            out += u"<circle cx=\"%1\" cy=\"%2\" r=\"4\" fill=\"#208020\"/>\n"_s.arg(n(f.xOf(p.x)),
                                                                                     n(f.yOf(p.y)));
            if (marks.glucose)
                out += u"<text x=\"%1\" y=\"%2\" font-size=\"11\" text-anchor=\"middle\">%3</text>\n"_s.arg(
                    n(f.xOf(p.x)), n(f.yOf(p.y) - 8), escaped(p.mark));
        }
    }
    // The legend, in the order of the series.
    const std::array<std::pair<const char16_t*, const char16_t*>, 3> legend = {
        {{u"Mat", u"#2060c0"}, {u"Insulin", u"#c03030"}, {u"Blodsocker", u"#208020"}}};
    double x = Left;
    for (const auto& [name, colour] : legend) {
        out += u"<rect x=\"%1\" y=\"%2\" width=\"12\" height=\"12\" fill=\"%3\"/>\n"_s.arg(
            n(x), n(Height - 30), QString::fromUtf16(colour));
        out += u"<text x=\"%1\" y=\"%2\" font-size=\"12\">%3</text>\n"_s.arg(n(x + 16), n(Height - 20),
                                                                             QString::fromUtf16(name));
        x += 110;
    }
    out += u"</svg>\n"_s;
    return out.toUtf8();
}

} // namespace DayCurveSvg
