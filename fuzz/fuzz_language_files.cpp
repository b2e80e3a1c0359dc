// The language file and the text packs come from the program folder, where
// anyone may edit them: no bytes may crash the readers or make them read past a line.
#include "lang/LanguageFile.h"
#include "lang/TextPack.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (int language = 0; language <= 5; ++language) {
        const LanguageFile::Result r = LanguageFile::parse(bytes, language, QStringLiteral("sprak.skv"));
        for (const LanguageFile::ElementText& t : r.texts) {
            if (t.objectName.isEmpty() || t.text.isEmpty())
                __builtin_trap();
        }
    }
    const TextPack::Result p = TextPack::parse(bytes, QStringLiteral("sprak_svenska.skv"));
    for (const TextPack::Entry& e : p.entries) {
        if (e.window.isEmpty())
            __builtin_trap();
    }
    return 0;
}
