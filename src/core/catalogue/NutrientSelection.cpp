#include "catalogue/NutrientSelection.h"

#include "text/TextFile.h"

bool NutrientSelection::isSelected(int number) const
{
    return number >= 0 && number < StorageSize && m_flags[std::size_t(number)];
}

void NutrientSelection::set(int number, bool selected)
{
    if (number < 0 || number >= StorageSize)
        return;
    m_flags[std::size_t(number)] = selected;
    recount();
}

void NutrientSelection::clear()
{
    m_flags.fill(false);
    recount();
}

void NutrientSelection::recount()
{
    m_count = 0;
    m_aminoCount = 0;
    for (int n = Nutrient::FirstNumber; n <= Nutrient::LastNumber; ++n) {
        if (m_flags[std::size_t(n)]) {
            ++m_count;
            if (n >= FirstAminoNumber)
                ++m_aminoCount;
        }
    }
}

std::vector<int> NutrientSelection::numbers() const
{
    std::vector<int> out;
    for (int n = Nutrient::FirstNumber; n <= Nutrient::LastNumber; ++n) {
        if (m_flags[std::size_t(n)])
            out.push_back(n);
    }
    return out;
}

std::array<bool, Nutrient::Count> NutrientSelection::indexFlags() const
{
    std::array<bool, Nutrient::Count> flags{};
    for (int i = 0; i < Nutrient::Count; ++i)
        flags[std::size_t(i)] = m_flags[std::size_t(Nutrient::numberOfIndex(i))];
    return flags;
}

std::vector<int> NutrientSelection::indices() const
{
    std::vector<int> out = numbers();
    for (int& n : out)
        n = Nutrient::indexOfNumber(n);
    return out;
}

bool NutrientSelection::load(const QString& path)
{
    m_flags.fill(false);
    const std::optional<QStringList> lines = TextFile::readLines(path);
    if (lines) {
        for (const QString& line : *lines) {
            bool ok = false;
            const int n = line.trimmed().toInt(&ok);
            if (ok && n >= Nutrient::FirstNumber && n <= Nutrient::LastNumber)
                m_flags[std::size_t(n)] = true;
        }
    }
    recount();
    return lines.has_value();
}

bool NutrientSelection::save(const QString& path) const
{
    QStringList lines;
    for (int n : numbers())
        lines.append(QString::number(n));
    return TextFile::writeLines(path, lines);
}
