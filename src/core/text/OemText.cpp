#include "text/OemText.h"

#include "text/Cp1252.h"

#include <array>
#include <utility>

namespace
{

// (code page 437 byte, Windows-1252 byte): Ä Å Ö ä å ö ° è é
constexpr std::array<std::pair<unsigned char, unsigned char>, 9> OemPairs = {{
    {0x8E, 0xC4},
    {0x8F, 0xC5},
    {0x99, 0xD6},
    {0x84, 0xE4},
    {0x86, 0xE5},
    {0x94, 0xF6},
    {0xF8, 0xB0},
    {0x8A, 0xE8},
    {0x82, 0xE9},
}};

} // namespace

QByteArray ConvertOemText(const QByteArray& oemBytes)
{
    QByteArray out = oemBytes;
    for (char& c : out) {
        const auto b = static_cast<unsigned char>(c);
        for (const auto& [from, to] : OemPairs) {
            if (b == from) {
                c = static_cast<char>(to);
                break;
            }
        }
    }
    return out;
}

QString ConvertOemText(const QString& text)
{
    return Cp1252::decode(ConvertOemText(Cp1252::encode(text)));
}
