// The side-file readers: the first byte chooses ".norm", ".dnamn" or a
// tool's file (kept lines, then written back); the rest is the file.
#include "files/DietFormat.h"
#include "files/SideFiles.h"
#include "files/ToolSideFiles.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const QStringList lines = DietFormat::decodeLines(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
    switch (data[0] % 3) {
    case 0: {
        const SideFiles::NormRead r = SideFiles::readNorm(lines);
        if (r.valueCount < 0 || r.valueCount > Nutrient::Count)
            __builtin_trap();
        SideFiles::writeNorm(r.norm);
        break;
    }
    case 1: {
        std::array<QString, Registration::Days> names;
        SideFiles::readDayNames(lines, names);
        SideFiles::writeDayNames(names);
        break;
    }
    default: {
        ToolSideFiles tools;
        ToolSideFiles::KeptLines kept;
        const QString ext = tools.extensions().at(data[0] / 3 % tools.extensions().size());
        tools.takeLines(ext, lines, kept);
        if (tools.linesFor(ext, kept) != lines)
            __builtin_trap();
        break;
    }
    }
    return 0;
}
