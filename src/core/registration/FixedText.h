#pragma once

#include "text/Cp1252.h"

#include <QString>
#include <array>
#include <cstdint>
#include <cstring>

// A text of at most N characters stored inside its record, so that a record
// of such texts can be copied as one block. The characters are held in
// Windows-1252, the code page every registration file is written in; longer
// texts are cut silently, as every fixed-length field of the program is.
// A character the code page lacks is held in its readable form (Cp1252).
template <int N> class FixedText
{
    static_assert(N > 0 && N < 256);

public:
    static constexpr int Capacity = N;

    void set(const QString& text)
    {
        // A sign the code page lacks keeps a readable form ("kakao >= 70%"),
        // as in every file the program writes.
        QByteArray bytes;
        Cp1252::appendEncoded(bytes, QStringView(text).left(N));
        m_length = std::uint8_t(std::min<qsizetype>(bytes.size(), N));
        std::memcpy(m_chars.data(), bytes.constData(), m_length);
    }
    void setAscii(const char* text)
    {
        const std::size_t n = std::min<std::size_t>(std::strlen(text), N);
        m_length = std::uint8_t(n);
        std::memcpy(m_chars.data(), text, n);
    }
    void clear() { m_length = 0; }

    QString toString() const { return Cp1252::decode(QByteArray(m_chars.data(), m_length)); }
    int size() const { return m_length; }
    bool isEmpty() const { return m_length == 0; }
    bool equalsAscii(char c) const { return m_length == 1 && m_chars[0] == c; }
    bool contains(char c) const { return std::memchr(m_chars.data(), c, m_length) != nullptr; }

    friend bool operator==(const FixedText& a, const FixedText& b)
    {
        return a.m_length == b.m_length && std::memcmp(a.m_chars.data(), b.m_chars.data(), a.m_length) == 0;
    }

private:
    std::array<char, N> m_chars{};
    std::uint8_t m_length = 0;
};
