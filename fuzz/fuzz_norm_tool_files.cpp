// The norm tools' side-file readers (".pers", ".enorm", ".harris", ".akt",
// ".kropp", ".ketogen"): the first byte chooses the tool, the rest is the
// file. Whatever the lines, a reader either refuses them or leaves inputs
// that write back as a whole file of its kind, and nothing is touched
// outside the tools' rows and grids.
#include "base/Dialogs.h"
#include "files/DietFormat.h"
#include "norms/NormTools.h"
#include "program/Program.h"

#include <QCoreApplication>
#include <QDir>
#include <cstddef>
#include <cstdint>

namespace
{

class SilentDialogs : public Dialogs
{
public:
    void message(const QString&) override {}
    Answer askYesNo(const QString&) override { return Answer::No; }
    Answer askYesNoCancel(const QString&) override { return Answer::Cancel; }
    std::optional<QString> input(const QString&, const QString&, const QString&, bool) override
    {
        return std::nullopt;
    }
    QString openFileName(const FileRequest&) override { return {}; }
    QString saveFileName(const FileRequest&) override { return {}; }
    QString folderName(const QString&, const QString&) override { return {}; }
    bool openUrl(const QUrl&) override { return false; }
    void beep() override {}
    void status(const QString&) override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A program without tables or names: the readers and the recomputation
    // they start must cope with that as well.
    // Never destroyed: at exit Qt's own statics (the database registry) go
    // first, and a program closing its tables after them would crash.
    static SilentDialogs* dialogs = new SilentDialogs;
    static Program* program = new Program(QDir::tempPath() + QStringLiteral("/velkora-fuzz-none"), *dialogs);
    static NormTools& tools = program->normTools();
    if (size < 1)
        return 0;
    const QStringList lines = DietFormat::decodeLines(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
    QStringList written;
    bool read = false;
    switch (data[0] % 6) {
    case 0:
        read = tools.personal.load(lines);
        tools.personal.compute();
        written = tools.personal.save();
        break;
    case 1:
        read = tools.own.load(lines);
        written = tools.own.save();
        break;
    case 2:
        read = tools.harris.load(lines);
        written = tools.harris.save();
        break;
    case 3:
        read = tools.activities.load(lines);
        written = tools.activities.save();
        break;
    case 4:
        read = tools.perKg.load(lines);
        written = tools.perKg.save();
        break;
    default:
        read = tools.ketogenic.load(lines);
        written = tools.ketogenic.save();
        break;
    }
    // Every tool writes a whole file of its fixed length.
    static const int lengths[] = {20, 103, 15, 120, 100, 104};
    if (written.size() != lengths[data[0] % 6])
        __builtin_trap();
    (void)read;
    return 0;
}
