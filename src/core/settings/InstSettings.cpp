#include "settings/InstSettings.h"

#include "text/LenientNumber.h"
#include "text/TextFile.h"

using namespace Qt::StringLiterals;

InstSettings::InstSettings()
{
    setDefaults();
    apply();
}

void InstSettings::setDefaults()
{
    const std::array<const char16_t*, MealCount> meals = {u"25", u"30", u"30", u"15", u"0",
                                                          u"0",  u"0",  u"0",  u"0"};
    for (int m = 0; m < MealCount; ++m)
        setMealShareText(m, QString::fromUtf16(meals[std::size_t(m)]));
    const std::array<const char16_t*, IdealCount> ideal = {u"15", u"30", u"55", u"12.5", u"7.5", u"10"};
    for (int i = 0; i < IdealCount; ++i)
        m_idealCells[std::size_t(i)] = QString::fromUtf16(ideal[std::size_t(i)]);
}

void InstSettings::setMealShareText(int meal, const QString& text)
{
    m_mealCells[std::size_t(meal)] = text;
    m_mealShares[std::size_t(meal)] = float(ParseLenientNumber(text) / 100.0);
}

void InstSettings::apply()
{
    for (int i = 0; i < IdealCount; ++i)
        m_appliedIdeal[std::size_t(i)] = ParseLenientNumber(m_idealCells[std::size_t(i)]);
}

bool InstSettings::read(const QString& path)
{
    const std::optional<QStringList> file = TextFile::readLines(path);
    if (!file)
        return false;
    for (int i = 0; i < LineCount; ++i) {
        const QString text = i < file->size() ? file->at(i) : QString();
        if (i < MealCount)
            setMealShareText(i, text);
        else
            m_idealCells[std::size_t(i - MealCount)] = text;
    }
    return true;
}

QStringList InstSettings::lines() const
{
    QStringList l;
    for (const QString& s : m_mealCells)
        l.append(s);
    for (const QString& s : m_idealCells)
        l.append(s);
    return l;
}

bool InstSettings::write(const QString& path) const
{
    return TextFile::writeLines(path, lines());
}

const QStringList& InstSettings::mealLabels()
{
    static const QStringList l = {u"Frukost"_s, u"Lunch"_s,   u"Middag"_s,  u"M-mål 1"_s, u"M-mål 2"_s,
                                  u"M-mål 3"_s, u"M-mål 4"_s, u"M-mål 5"_s, u"M-mål 6"_s};
    return l;
}

const QStringList& InstSettings::idealLabels()
{
    static const QStringList l = {u"Protein"_s,          u"Fett"_s,
                                  u"Kolhydrat"_s,        u"Enkelomättat fett"_s,
                                  u"Fleromättat fett"_s, u"Mättat fett"_s};
    return l;
}
