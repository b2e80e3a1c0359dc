#pragma once

#include "catalogue/Nutrients.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

// What the program shows for one nutrient: read from "nvnamn.txt".
struct NutrientInfo {
    QString shortName; // at most 12 characters: bar labels, table columns
    QString unit;      // at most 2 characters
    QString label;     // at most 12 characters: name and unit, window captions
    int decimals = 0;  // decimals when an amount of this nutrient is shown
};

// The 72 nutrients' names and units. Storage runs over nutrient numbers 0-86;
// numbers below 15 exist but carry no nutrient.
class NutrientList
{
public:
    static constexpr int StorageSize = Nutrient::LastNumber + 1;
    static constexpr int ShortNameLength = 12;
    static constexpr int UnitLength = 2;
    static constexpr int LabelLength = 12;

    // Parses the bytes of "nvnamn.txt" (code page 437). Nothing when a
    // nutrient line does not start with a number; other lines are read as
    // well as they can be. Lines numbered outside 0-86 are ignored.
    static std::optional<NutrientList> parse(const QByteArray& oemBytes);

    const NutrientInfo& byNumber(int number) const;
    const NutrientInfo& byIndex(int index) const { return byNumber(Nutrient::numberOfIndex(index)); }

    void set(int number, const NutrientInfo& info);

private:
    std::array<NutrientInfo, StorageSize> m_entries;
};
