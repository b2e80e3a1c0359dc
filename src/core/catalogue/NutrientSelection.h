#pragma once

#include "catalogue/Nutrients.h"

#include <QString>
#include <array>
#include <vector>

// The nutrients the user has chosen to see: every list, table and report of
// nutrients shows only these. One flag per nutrient number 0-86, of which
// 15-86 carry nutrients.
class NutrientSelection
{
public:
    static constexpr int StorageSize = Nutrient::LastNumber + 1;
    // Nutrients 66-86: the amino acids and the three extra nutrients.
    static constexpr int FirstAminoNumber = 66;

    bool isSelected(int number) const;
    void set(int number, bool selected);
    void clear();

    // Selected nutrients among the 72, and among numbers 66-86.
    int count() const { return m_count; }
    int aminoAndExtraCount() const { return m_aminoCount; }

    // Selected nutrient numbers in ascending order.
    std::vector<int> numbers() const;
    // One flag per nutrient index (number - 15).
    std::array<bool, Nutrient::Count> indexFlags() const;
    // Selected nutrient indices (number - 15) in ascending order.
    std::vector<int> indices() const;

    // Reads a selection file: one number per line. Lines that are not whole
    // numbers in 15-86 are ignored; a file that cannot be read selects nothing.
    // Returns false when the file could not be read.
    bool load(const QString& path);
    // Writes the selected numbers, ascending, one per line, atomically.
    bool save(const QString& path) const;

    bool operator==(const NutrientSelection& other) const { return m_flags == other.m_flags; }

private:
    void recount();

    std::array<bool, StorageSize> m_flags{};
    int m_count = 0;
    int m_aminoCount = 0;
};
