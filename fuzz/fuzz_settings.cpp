// The settings files of the program folder. The input is cut at NUL bytes
// into "velkora.ini", "country.txt", "initdir.txt", "velkora.cfg",
// "losenord.txt" (read by StartupSettings) and "velkora.para" (the settings
// window's InstSettings); a file whose part is empty is left out, so missing
// files are reached too.
#include "settings/StartupSettings.h"
#include "settings/InstSettings.h"

#include "FuzzFolder.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const char* const names[] = {"velkora.ini", "country.txt",  "initdir.txt",
                                        "velkora.cfg", "losenord.txt", InstSettings::FileName};
    constexpr int fileCount = int(sizeof names / sizeof names[0]);
    const FuzzFolder& folder = FuzzFolder::instance();
    folder.clear();
    const QList<QByteArray> parts = fuzzParts(fuzzBytes(data, size), fileCount);
    for (int i = 0; i < fileCount; ++i) {
        if (!parts[i].isEmpty())
            folder.write(QString::fromLatin1(names[i]), parts[i]);
    }

    const StartupSettings s = StartupSettings::read(folder.path());
    if (!QStringView(u"SDENX").contains(s.countryCode))
        __builtin_trap();
    if (s.languageNumber() < 1 || s.languageNumber() > 4 || s.languageName().isEmpty())
        __builtin_trap();

    InstSettings inst;
    const bool read = inst.read(folder.filePath(QString::fromLatin1(InstSettings::FileName)));
    if (read != !parts[fileCount - 1].isEmpty())
        __builtin_trap();
    if (inst.lines().size() != InstSettings::LineCount)
        __builtin_trap();
    inst.apply();
    for (int m = 0; m < InstSettings::MealCount; ++m)
        (void)std::isfinite(inst.mealShare(m));
    return 0;
}
