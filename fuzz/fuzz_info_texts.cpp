// The reader of "info.txt": every line is kept or left out by its prefix, and
// what is read is written back.
#include "notes/InfoTexts.h"
#include "text/Cp1252.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = Cp1252::decode(bytes).split(u'\n');
    InfoTexts texts;
    texts.parse(lines);
    const QStringList again = texts.lines();
    InfoTexts second;
    second.parse(again);
    return second.lines() == again ? 0 : 1;
}
