#include "settings/StartupSettings.h"

#include "text/OemText.h"
#include "text/TextFile.h"

#include <QDir>

using namespace Qt::StringLiterals;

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

    if (const auto cfg = TextFile::readLines(dir.filePath(u"velkora.cfg"_s))) {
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
