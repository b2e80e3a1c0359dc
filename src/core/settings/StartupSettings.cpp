#include "settings/StartupSettings.h"

#include "text/OemText.h"
#include "text/TextFile.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace
{
const QString NormEditionKey = u"Normtabell"_s;
}

int StartupSettings::languageNumber() const
{
    switch (countryCode.unicode()) {
    case u'E':
        return 2;
    case u'D':
        return 3;
    case u'N':
        return 4;
    default:
        return 1;
    }
}

QString StartupSettings::languageName() const
{
    switch (languageNumber()) {
    case 2:
        return u"engelska"_s;
    case 3:
        return u"danska"_s;
    case 4:
        return u"norska"_s;
    default:
        return u"svenska"_s;
    }
}

StartupSettings StartupSettings::read(const QString& folder)
{
    const QDir dir(folder);
    StartupSettings s;

    if (const auto owner = TextFile::readFirstLine(dir.filePath(u"velkora.ini"_s)))
        s.ownerText = ConvertOemText(*owner);

    if (const auto country = TextFile::readFirstLine(dir.filePath(u"country.txt"_s))) {
        const QString code = country->trimmed().toUpper();
        if (!code.isEmpty() && QStringView(u"SDENX").contains(code.front()))
            s.countryCode = code.front();
    }
    switch (s.countryCode.unicode()) {
    case u'D':
        s.shortBreakfastName = u"M-mad"_s;
        s.longBreakfastName = u"Morgenmad"_s;
        break;
    case u'E':
        s.shortBreakfastName = u"B-fast"_s;
        s.longBreakfastName = u"BreakFast"_s;
        break;
    default:
        break;
    }

    if (const auto init = TextFile::readFirstLine(dir.filePath(u"initdir.txt"_s)); init && !init->isEmpty())
        s.initialFolder = *init;

    const auto cfg = TextFile::readLines(dir.filePath(u"velkora.cfg"_s));
    // Without the file at all there is no folder history to respect: the newest edition.
    if (!cfg) {
        s.normEdition = NormEditions::Newest;
        s.normEditionNamed = true;
    }
    if (cfg) {
        for (const QString& line : *cfg) {
            const qsizetype eq = line.indexOf(u'=');
            if (eq <= 0 || line.startsWith(u'#'))
                continue;
            const QString key = line.left(eq).trimmed();
            const QString value = line.mid(eq + 1).trimmed();
            if (value.isEmpty())
                continue;
            if (key == u"fallbackPassword"_s)
                s.fallbackPassword = value;
            else if (key == u"tableWord"_s)
                s.tableWord = value;
            else if (key == NormEditionKey) {
                // An edition the program does not know counts as none named.
                if (const std::optional<NormEdition> e = NormEditions::fromLabel(value)) {
                    s.normEdition = *e;
                    s.normEditionNamed = true;
                }
            }
        }
    }

    s.tablePassword = s.fallbackPassword;
    if (const auto pw = TextFile::readLines(dir.filePath(u"losenord.txt"_s))) {
        // Every line replaces the one before: the last line is the password.
        // A file that ends with a line break yields no extra empty line.
        for (const QString& line : *pw)
            s.tablePassword = line;
        // An empty last line is no password: the fallback word holds.
        if (s.tablePassword.isEmpty())
            s.tablePassword = s.fallbackPassword;
    }
    return s;
}

bool StartupSettings::writeNormEdition(const QString& folder, NormEdition edition, QString* error)
{
    const QString path = QDir(folder).filePath(u"velkora.cfg"_s);
    QStringList lines = TextFile::readLines(path).value_or(QStringList());
    const QString line = NormEditionKey + u'=' + NormEditions::label(edition);
    bool replaced = false;
    for (QString& l : lines) {
        const qsizetype eq = l.indexOf(u'=');
        if (eq > 0 && !l.startsWith(u'#') && l.left(eq).trimmed() == NormEditionKey) {
            l = line;
            replaced = true;
        }
    }
    if (!replaced)
        lines << line;
    return TextFile::writeLines(path, lines, error);
}
