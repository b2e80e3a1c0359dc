#include "surveys/SurveyMenuSetting.h"

#include "text/TextFile.h"

using namespace Qt::StringLiterals;

namespace SurveyMenuSetting
{
namespace
{

bool isKeyLine(const QString& line)
{
    const qsizetype eq = line.indexOf(u'=');
    return eq > 0 && !line.startsWith(u'#') && line.left(eq).trimmed() == QLatin1StringView(Key);
}

} // namespace

bool read(const QString& cfgPath)
{
    bool shown = false;
    if (const auto lines = TextFile::readLines(cfgPath)) {
        for (const QString& line : *lines)
            if (isKeyLine(line))
                shown = line.mid(line.indexOf(u'=') + 1).trimmed() == u"1"_s;
    }
    return shown;
}

bool write(const QString& cfgPath, bool shown)
{
    QStringList lines = TextFile::readLines(cfgPath).value_or(QStringList());
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    const QString entry = QLatin1StringView(Key) + (shown ? u"=1"_s : u"=0"_s);
    QStringList out;
    bool replaced = false;
    for (const QString& line : lines) {
        if (!isKeyLine(line))
            out.append(line);
        else if (!replaced)
            out.append(entry); // the first such line keeps its place; repeats go
        replaced = replaced || isKeyLine(line);
    }
    if (!replaced)
        out.append(entry);
    lines = out;
    return TextFile::writeLines(cfgPath, lines);
}

} // namespace SurveyMenuSetting
