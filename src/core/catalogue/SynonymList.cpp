#include "catalogue/SynonymList.h"

#include "catalogue/FoodCatalogue.h"
#include "text/TextFile.h"

using namespace Qt::StringLiterals;

namespace
{

// Blanks inside a key or name count once, so "ris  kokt" finds "ris kokt".
QString normalised(const QString& text)
{
    return upperForSearch(text.simplified());
}

} // namespace

bool SynonymList::read(const QString& path)
{
    m_names.clear();
    const std::optional<QStringList> lines = TextFile::readLines(path);
    if (!lines)
        return false;
    parse(*lines);
    return true;
}

void SynonymList::parse(const QStringList& lines)
{
    m_names.clear();
    const int n = std::min(int(lines.size()), MaxLines);
    for (int i = 0; i < n; ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0)
            continue;
        const QString key = normalised(line.left(eq));
        const QString name = normalised(line.mid(eq + 1));
        if (key.isEmpty() || name.isEmpty() || key.size() > MaxTextLength || name.size() > MaxTextLength)
            continue;
        // The first pair of a key counts, as a reader of the file would expect.
        if (!m_names.contains(key))
            m_names.insert(key, name);
    }
}

QString SynonymList::rewrite(const QString& upperText) const
{
    const QString text = upperText.simplified();
    if (text.isEmpty() || m_names.isEmpty())
        return {};
    if (const QString whole = m_names.value(text); !whole.isEmpty())
        return whole;
    QStringList words = text.split(u' ');
    bool changed = false;
    for (QString& w : words) {
        if (const QString name = m_names.value(w); !name.isEmpty()) {
            w = name;
            changed = true;
        }
    }
    return changed ? words.join(u' ') : QString();
}
