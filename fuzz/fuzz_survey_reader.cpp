// The diet-survey reader: any bytes as a ".skv" survey file, then the
// recomputation, the compilation and its statistics over what was read.
#include "catalogue/NutrientList.h"
#include "surveys/SurveyCompilation.h"
#include "surveys/SurveyFiles.h"
#include "surveys/SurveyStatistics.h"
#include "surveys/SurveyTable.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const NutrientList names;
    SurveyTable table;
    table.setNutrients({0, 4, 5, 6}, names);
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const SurveyFiles::ReadResult r = SurveyFiles::readSurveyBytes(bytes, table);
    if (r.rowsRead < 0 || r.rowsRead > SurveyTable::LastRow || table.lastRowInStore() > SurveyTable::LastRow)
        __builtin_trap();
    table.recomputeAll();
    const SurveyCompilation c = SurveyCompilation::compile(table);
    NutrientValues norm{};
    norm.fill(1.0f);
    SurveyStatistics::describe(c, table.nutrients(), norm);
    for (int i = 0; i < c.lineCount(); ++i)
        for (int col = 0; col < c.columnCount(); ++col)
            c.cell(i, col);
    return 0;
}
