#include "lang/TextPack.h"

#include "text/Cp1252.h"
#include "text/TextFile.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace TextPack
{

namespace
{
// "column0", "column1", ...: the title of a grid's column.
bool isColumnProperty(const QString& property)
{
    if (!property.startsWith(u"column"_s) || property.size() == 6 || property.size() > 9)
        return false;
    for (qsizetype i = 6; i < property.size(); ++i) {
        if (!property[i].isDigit())
            return false;
    }
    return true;
}
} // namespace

QString fileNameOf(const QString& languageName)
{
    return u"sprak_%1.skv"_s.arg(languageName);
}

QString escaped(const QString& text)
{
    QString out = text;
    out.replace(u"\r\n"_s, u"\n"_s);
    return out.replace(u'\n', u"\\n"_s);
}

Result parse(const QByteArray& bytes, const QString& fileName)
{
    Result result;
    const QList<QByteArray> lines = TextFile::splitLines(bytes);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString line = Cp1252::decode(lines[i]);
        // Blank lines and "#" notes for translators are skipped.
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        // The text is everything after the third ";": a message may hold one.
        const qsizetype a = line.indexOf(u';');
        const qsizetype b = a < 0 ? -1 : line.indexOf(u';', a + 1);
        const qsizetype c = b < 0 ? -1 : line.indexOf(u';', b + 1);
        QString problem;
        Entry e;
        if (c < 0) {
            problem = u"raden har inte fyra fält (fönster;element;egenskap;text)"_s;
        } else {
            e.window = line.left(a).trimmed();
            // A message key keeps its blanks (" Livsmedelsgrupper").
            e.element = line.mid(a + 1, b - a - 1);
            e.property = line.mid(b + 1, c - b - 1).trimmed();
            e.text = line.mid(c + 1).replace(u"\\n"_s, u"\n"_s);
            if (e.window.isEmpty() || e.element.trimmed().isEmpty())
                problem = u"fönster eller element saknas"_s;
            else if (e.property != u"text"_s && e.property != u"visible"_s && e.property != u"tooltip"_s &&
                     !isColumnProperty(e.property))
                problem = u"okänd egenskap \"%1\""_s.arg(e.property.left(40));
            else if (e.property == u"visible"_s && e.text != u"0"_s && e.text != u"1"_s)
                problem = u"\"visible\" ska vara 0 eller 1"_s;
        }
        if (!problem.isEmpty()) {
            result.error =
                u"Fel i %1 på rad %2: %3. Språkbytet avbröts vid den raden."_s.arg(fileName).arg(i + 1).arg(
                    problem);
            return result;
        }
        result.entries.append(e);
    }
    return result;
}

Result read(const QString& path)
{
    const QString fileName = QFileInfo(path).fileName();
    const std::optional<QByteArray> bytes = TextFile::readBytes(path);
    if (!bytes) {
        Result result;
        result.error = u"Språkfilen %1 kunde inte läsas (%2). Texterna behålls."_s.arg(fileName, path);
        return result;
    }
    return parse(*bytes, fileName);
}

} // namespace TextPack
