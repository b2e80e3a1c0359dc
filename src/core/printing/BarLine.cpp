#include "printing/BarLine.h"

#include <algorithm>

using namespace Qt::StringLiterals;

BarLine BarLine::parse(QStringView text)
{
    BarLine bar;
    if (text.startsWith(u'!'))
        text = text.mid(1);
    const qsizetype q = text.indexOf(u'?');
    bar.nameAndValue = (q < 0 ? text : text.left(q)).toString().trimmed();
    if (q < 0)
        return bar;
    QStringView rest = text.mid(q + 1);
    const qsizetype a = rest.indexOf(u'&');
    QStringView percent = a < 0 ? rest : rest.left(a);
    // A single blank (no share for the meal) counts as 0; anything else that
    // is not a whole number as well.
    bool ok = false;
    const int p = percent.trimmed().toInt(&ok);
    bar.percent = ok ? p : 0;
    if (a < 0)
        return bar;
    rest = rest.mid(a + 1);
    const qsizetype at = rest.indexOf(u'@');
    bar.recommendation = (at < 0 ? rest : rest.left(at)).toString();
    return bar;
}

int BarLine::barWidth() const
{
    if (percent <= 0)
        return 0;
    return percent > MaxBarWidth / 2 ? MaxBarWidth : 2 * percent; // no overflow for huge percents
}

QString BarLine::percentText() const
{
    if (percent <= 0)
        return u"    -"_s;
    if (percent > MaxBarWidth / 2)
        return u"-> "_s + QString::number(percent) + u'%';
    return u"   "_s + QString::number(percent) + u'%';
}

BarLayout BarLayout::forLabels(int longestLabelChars)
{
    BarLayout layout;
    const double labelEnd = BarLine::NameX + BarLine::CharWidth * std::max(longestLabelChars, 0) + Gap;
    if (labelEnd > BarLine::BarX) {
        // Keep at least half the usual room for the bars, whatever the labels.
        layout.barX = std::min(labelEnd, double(BarLine::BarX + BarLine::MaxBarWidth / 2));
        layout.perPercent = (BarLine::BarX + BarLine::MaxBarWidth - layout.barX) / (BarLine::MaxBarWidth / 2);
    }
    return layout;
}

double BarLayout::barWidth(const BarLine& bar) const
{
    if (bar.percent <= 0)
        return 0;
    return perPercent * std::min(bar.percent, BarLine::MaxBarWidth / 2);
}
