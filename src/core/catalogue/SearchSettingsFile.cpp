#include "catalogue/SearchSettingsFile.h"

#include "text/TextFile.h"

using namespace Qt::StringLiterals;

namespace SearchSettingsFile
{
namespace
{
const QString SimpleFirstKey = u"enklaForst"_s;
}

bool readSimpleFirst(const QString& path)
{
    const std::optional<QStringList> lines = TextFile::readLines(path);
    if (!lines)
        return false;
    bool on = false;
    for (const QString& line : *lines) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq > 0 && line.left(eq).trimmed() == SimpleFirstKey)
            on = line.mid(eq + 1).trimmed() == u"1"_s;
    }
    return on;
}

bool writeSimpleFirst(const QString& path, bool on)
{
    return TextFile::writeLines(path, {SimpleFirstKey + (on ? u"=1"_s : u"=0"_s)});
}

} // namespace SearchSettingsFile
