#include "recipes/Kodgram.h"

namespace Kodgram
{

QList<KodgramEntry> parse(const QString& text)
{
    QList<KodgramEntry> entries;
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype bang = text.indexOf(u'!', pos);
        if (bang < 0)
            break;
        KodgramEntry e;
        e.code = text.mid(pos, bang - pos);
        if (e.code == u"0")
            break;
        qsizetype end = text.indexOf(u';', bang + 1);
        if (end < 0)
            end = text.size();
        const QString amount = text.mid(bang + 1, end - bang - 1);
        const qsizetype slash = amount.indexOf(u'/');
        if (slash >= 0) {
            e.grams = amount.left(slash);
            const qsizetype at = amount.indexOf(u'@', slash + 1);
            if (at >= 0) {
                e.unitWeight = amount.mid(slash + 1, at - slash - 1);
                e.unitName = amount.mid(at + 1);
            } else {
                e.unitWeight = amount.mid(slash + 1);
            }
        } else {
            e.grams = amount;
        }
        entries.append(e);
        pos = end + 1;
    }
    return entries;
}

QString format(const QList<KodgramEntry>& entries)
{
    QString out;
    for (const KodgramEntry& e : entries) {
        out += e.code + u'!' + e.grams;
        if (e.hasUnit())
            out += u'/' + e.unitWeight + u'@' + e.unitName;
        out += u';';
    }
    return out + QString::fromUtf16(Terminator);
}

} // namespace Kodgram
