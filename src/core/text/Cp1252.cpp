#include "text/Cp1252.h"

#include <array>

namespace Cp1252
{
namespace
{

// Unicode code points of the bytes 0x80-0x9F; the rest equal Latin-1.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char NoByte = 0;

// The byte of a character the code page holds, or NoByte.
char byteOf(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (std::size_t i = 0; i < HighControls.size(); ++i) {
        if (HighControls[i] == c)
            return char(0x80 + i);
    }
    return NoByte;
}

char encodeChar(char16_t c)
{
    const char b = byteOf(c);
    return b != NoByte || c == 0 ? b : '?';
}

// How a reader of the file should see a character the code page lacks: food
// names write "kakao ≥ 70%", nutrient notes "≈" and "−", texts pasted from
// elsewhere "→". A "?" in their place would change the meaning.
struct Readable {
    char16_t from;
    const char* to;
};
constexpr std::array<Readable, 24> ReadableForms = {{
    {0x2265, ">="},    {0x2264, "<="},    {0x2260, "<>"},    {0x2248, "~"},    {0x2212, "-"},
    {0x2010, "-"},     {0x2011, "-"},     {0x2012, "-"},     {0x2015, "-"},    {0x2192, "->"},
    {0x2190, "<-"},    {0x2194, "<->"},   {0x21D2, "=>"},    {0x2032, "'"},    {0x2033, "\""},
    {0x2009, " "},     {0x202F, " "},     {0x2044, "/"},     {0x03B1, "alfa"}, {0x03B2, "beta"},
    {0x03B3, "gamma"}, {0x03B4, "delta"}, {0x03C9, "omega"}, {0x03BC, "\xB5"},
}};

// Appends the readable form of a character the code page lacks: a listed
// form, else the letter without its accent when the code page has that
// letter ("ł" has none and stays "?"), else "?".
void appendReadable(QByteArray& out, char16_t c)
{
    for (const Readable& r : ReadableForms) {
        if (r.from == c) {
            out += r.to;
            return;
        }
    }
    const QString decomposed = QString(QChar(c)).normalized(QString::NormalizationForm_D);
    if (decomposed.size() > 1) {
        const char base = byteOf(decomposed.front().unicode());
        if (base != NoByte && decomposed.front().unicode() < 0x80) {
            out += base;
            return;
        }
    }
    out += '?';
}

} // namespace

QString decode(const QByteArray& bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* dst = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        dst[i] = (b >= 0x80 && b < 0xA0) ? QChar(HighControls[b - 0x80]) : QChar(char16_t(b));
    }
    return out;
}

void appendEncoded(QByteArray& out, QStringView text)
{
    const qsizetype start = out.size();
    out.resize(start + text.size());
    char* to = out.data() + start;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const char b = byteOf(c);
        if (b != NoByte || c == 0) {
            *to++ = b;
            continue;
        }
        // A character outside the code page: the rest goes the slow way.
        out.resize(to - out.data());
        for (; i < text.size(); ++i) {
            const char16_t d = text[i].unicode();
            const char e = byteOf(d);
            if (e != NoByte || d == 0) {
                out += e;
            } else if (QChar::isHighSurrogate(d) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                out += '?'; // one mark for one character beyond the basic plane
                ++i;
            } else {
                appendReadable(out, d);
            }
        }
        return;
    }
}

QByteArray encode(const QString& text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = encodeChar(text[i].unicode());
    return out;
}

} // namespace Cp1252
