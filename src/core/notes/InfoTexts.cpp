#include "notes/InfoTexts.h"

#include "text/TextFile.h"

using namespace Qt::StringLiterals;

const QStringList& InfoTexts::captions()
{
    static const QStringList list = [] {
        QStringList l;
        const QStringList nutrients = {u"Energi"_s, u"Protein"_s, u"Fett"_s, u"Kolh"_s,
                                       u"Fiber"_s,  u"C"_s,       u"Järn"_s, u"Kalc"_s};
        for (const QString& n : nutrients) {
            // "Energi" and the nutrients: "mkt låg(t)", "låg(t)", "bra", "hög(t)".
            const QString t = n == u"Energi"_s ? QString() : u"t"_s;
            l << n + u" mkt låg"_s + t << n + u" låg"_s + t << n + u" bra"_s << n + u" hög"_s + t;
        }
        return l;
    }();
    return list;
}

void InfoTexts::parse(const QStringList& lines)
{
    for (QStringList& t : m_texts)
        t.clear();
    for (const QString& line : lines) {
        if (!line.startsWith(u'M'))
            continue;
        const qsizetype blank = line.indexOf(u' ');
        if (blank < 2 || blank > 3)
            continue;
        bool ok = false;
        const int n = QStringView(line).mid(1, blank - 1).toInt(&ok);
        // "M1 " to "M9 " are three characters, "M10 " to "M32 " four: "M01 " is no prefix.
        if (!ok || n < 1 || n > Count || (n < 10) != (blank == 2))
            continue;
        m_texts[std::size_t(n - 1)].append(line.mid(blank + 1));
    }
}

QStringList InfoTexts::lines() const
{
    QStringList out;
    for (int n = 1; n <= Count; ++n) {
        for (const QString& line : m_texts[std::size_t(n - 1)])
            out.append(u'M' + QString::number(n) + u' ' + line);
    }
    return out;
}

bool InfoTexts::read(const QString& path)
{
    const auto l = TextFile::readLines(path);
    parse(l ? *l : QStringList());
    return l.has_value();
}

bool InfoTexts::write(const QString& path) const
{
    return TextFile::writeLines(path, lines());
}

const QStringList& InfoTexts::text(int number) const
{
    static const QStringList none;
    return number >= 1 && number <= Count ? m_texts[std::size_t(number - 1)] : none;
}

void InfoTexts::setText(int number, const QStringList& lines)
{
    if (number >= 1 && number <= Count)
        m_texts[std::size_t(number - 1)] = lines;
}

QString InfoTexts::missingFileMessage()
{
    return u"Filen info.txt med informationstexterna kunde inte läsas. Programmet fortsätter utan dem."_s;
}
