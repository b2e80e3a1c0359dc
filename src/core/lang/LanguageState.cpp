#include "lang/LanguageState.h"

#include <array>

using namespace Qt::StringLiterals;

namespace
{
const std::array<QString, 4> Names = {u"svenska"_s, u"engelska"_s, u"danska"_s, u"norska"_s};
const std::array<QString, 4> QtCodes = {u"sv"_s, u"en"_s, u"da"_s, u"nb"_s};
} // namespace

int LanguageState::numberOf(const QString& name)
{
    for (std::size_t i = 0; i < Names.size(); ++i) {
        if (Names[i] == name)
            return int(i) + 1;
    }
    return 0;
}

QString LanguageState::nameOf(int number)
{
    if (number < 1 || number > int(Names.size()))
        return {};
    return Names[std::size_t(number - 1)];
}

int LanguageState::numberOfCountry(QChar countryCode)
{
    switch (countryCode.toUpper().unicode()) {
    case u'N':
        return 4;
    case u'D':
        return 3;
    case u'E':
        return 2;
    default:
        return 1;
    }
}

QString LanguageState::qtCode(int number)
{
    if (number < 1 || number > int(QtCodes.size()))
        return QtCodes[0];
    return QtCodes[std::size_t(number - 1)];
}

bool LanguageState::set(const QString& newName)
{
    const int n = numberOf(newName);
    if (n == 0)
        return false;
    name = newName;
    number = n;
    return true;
}
