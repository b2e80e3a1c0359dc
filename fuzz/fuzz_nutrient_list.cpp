// "nvnamn.txt", the nutrients' names, units and decimals (code page 437):
// whatever a line holds, every text stays within its length and the
// decimals are a single digit.
#include "catalogue/NutrientList.h"

#include "FuzzFolder.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<NutrientList> list = NutrientList::parse(fuzzBytes(data, size));
    if (!list)
        return 0;
    for (int n = -1; n <= NutrientList::StorageSize; ++n) {
        const NutrientInfo& info = list->byNumber(n);
        if (info.shortName.size() > NutrientList::ShortNameLength ||
            info.unit.size() > NutrientList::UnitLength || info.label.size() > NutrientList::LabelLength ||
            info.decimals < 0 || info.decimals > 9)
            __builtin_trap();
    }
    for (int i = 0; i < Nutrient::Count; ++i)
        (void)list->byIndex(i);
    return 0;
}
