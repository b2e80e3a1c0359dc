// The ".diet" reader, both layouts (the first line decides), on a
// registration that is then written again and recalculated.
#include "FuzzFoodSource.h"
#include "files/DietFormat.h"
#include "registration/MealTotals.h"
#include "registration/Registration.h"

#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Registration* reg = new Registration();
    static MealTotals* totals = new MealTotals();
    // Only the rows the last input wrote are emptied.
    reg->startFresh();
    RegistrationFileState* state = &reg->file;
    FuzzFoodSource source;
    const QStringList lines = DietFormat::decodeLines(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    const DietFormat::ReadResult r = DietFormat::read(lines, *reg, *state, source);
    (void)r;
    CalculationInputs in;
    in.norm.fill(100.0f);
    in.mealShare.fill(1.0f / 9.0f);
    totals->recalculate(*reg, in);
    const QStringList out = DietFormat::write(*reg, *state, QStringLiteral("2026-01-05"));
    return out.isEmpty() ? 1 : 0;
}
