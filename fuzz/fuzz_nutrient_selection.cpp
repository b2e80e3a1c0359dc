// "nvval.txt" and the ".nvval" files of the nutrient selection: one number a
// line. What is read is counted right, and saving it and reading it back
// gives the same selection.
#include "catalogue/NutrientSelection.h"

#include "FuzzFolder.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzFolder& folder = FuzzFolder::instance();
    folder.clear();
    folder.write(QStringLiteral("nvval.txt"), fuzzBytes(data, size));
    NutrientSelection s;
    if (!s.load(folder.filePath(QStringLiteral("nvval.txt"))))
        __builtin_trap(); // the file exists
    const std::vector<int> numbers = s.numbers();
    if (int(numbers.size()) != s.count() || int(s.indices().size()) != s.count())
        __builtin_trap();
    int amino = 0;
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        if (numbers[k] < Nutrient::FirstNumber || numbers[k] > Nutrient::LastNumber ||
            (k > 0 && numbers[k] <= numbers[k - 1]))
            __builtin_trap();
        if (numbers[k] >= NutrientSelection::FirstAminoNumber)
            ++amino;
    }
    if (amino != s.aminoAndExtraCount())
        __builtin_trap();
    if (!s.save(folder.filePath(QStringLiteral("again.nvval"))))
        __builtin_trap();
    NutrientSelection again;
    if (!again.load(folder.filePath(QStringLiteral("again.nvval"))) || !(again == s))
        __builtin_trap();
    return 0;
}
