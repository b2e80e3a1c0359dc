#include "XlsxCells.h"

#include <QFile>
#include <QXmlStreamReader>
#include <zlib.h>

using namespace Qt::StringLiterals;

namespace
{

quint32 le32(const QByteArray& b, qsizetype at)
{
    if (at < 0 || at + 4 > b.size())
        return 0;
    const auto* p = reinterpret_cast<const uchar*>(b.constData() + at);
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}
quint16 le16(const QByteArray& b, qsizetype at)
{
    if (at < 0 || at + 2 > b.size())
        return 0;
    const auto* p = reinterpret_cast<const uchar*>(b.constData() + at);
    return quint16(p[0] | p[1] << 8);
}

// One member of the zip archive, found through the central directory.
std::optional<QByteArray> member(const QByteArray& zip, const QString& name)
{
    const qsizetype end = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (end < 0)
        return std::nullopt;
    qsizetype at = le32(zip, end + 16);
    const int count = le16(zip, end + 10);
    for (int i = 0; i < count && at + 46 <= zip.size(); ++i) {
        const int method = le16(zip, at + 10);
        const quint32 packed = le32(zip, at + 20);
        const quint32 size = le32(zip, at + 24);
        const int nameLength = le16(zip, at + 28);
        const int extra = le16(zip, at + 30);
        const int comment = le16(zip, at + 32);
        const qsizetype local = le32(zip, at + 42);
        const QString entry = QString::fromUtf8(zip.mid(at + 46, nameLength));
        at += 46 + nameLength + extra + comment;
        if (entry != name)
            continue;
        const qsizetype data = local + 30 + le16(zip, local + 26) + le16(zip, local + 28);
        const QByteArray raw = zip.mid(data, packed);
        if (method == 0)
            return raw;
        QByteArray out(qsizetype(size), '\0');
        z_stream z{};
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
            return std::nullopt;
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.constData()));
        z.avail_in = uInt(raw.size());
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = uInt(out.size());
        const int r = inflate(&z, Z_FINISH);
        inflateEnd(&z);
        if (r != Z_STREAM_END)
            return std::nullopt;
        return out;
    }
    return std::nullopt;
}

} // namespace

namespace XlsxCells
{

std::optional<QByteArray> part(const QString& path, const QString& name)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return member(f.readAll(), name);
}

std::optional<QMap<QString, QVariant>> read(const QString& path, int sheetNumber)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray zip = f.readAll();
    const auto sheet = member(zip, u"xl/worksheets/sheet%1.xml"_s.arg(sheetNumber));
    if (!sheet)
        return std::nullopt;
    QStringList shared;
    if (const auto strings = member(zip, u"xl/sharedStrings.xml"_s)) {
        QXmlStreamReader x(*strings);
        QString current;
        bool inSi = false;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == u"si") {
                inSi = true;
                current.clear();
            } else if (x.isStartElement() && x.name() == u"t" && inSi) {
                current += x.readElementText();
            } else if (x.isEndElement() && x.name() == u"si") {
                shared << current;
                inSi = false;
            }
        }
    }
    QMap<QString, QVariant> cells;
    QXmlStreamReader x(*sheet);
    QString ref;
    QString type;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == u"c") {
            ref = x.attributes().value(u"r"_s).toString();
            type = x.attributes().value(u"t"_s).toString();
        } else if (x.isStartElement() && x.name() == u"v") {
            const QString v = x.readElementText();
            if (type == u"s")
                cells.insert(ref, shared.value(v.toInt()));
            else if (type == u"str" || type == u"inlineStr")
                cells.insert(ref, v);
            else
                cells.insert(ref, v.toDouble());
        }
    }
    if (x.hasError())
        return std::nullopt;
    return cells;
}

} // namespace XlsxCells
