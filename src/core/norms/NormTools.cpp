#include "norms/NormTools.h"

#include "files/ToolSideFiles.h"
#include "program/Program.h"

using namespace Qt::StringLiterals;

NormTools::NormTools(Program& program)
    : personal(program), own(program, ownNormValues), harris(program), activities(program),
      perKg(program, ownNormValues), ketogenic(program, ownNormValues), m_program(program)
{
    registerSideFiles();
    readActivityTable();
}

NormTools::~NormTools()
{
    // The registry outlives this object: leave no reader that points here.
    ToolSideFiles& files = m_program.toolSideFiles();
    for (const QString& ext : files.extensions()) {
        if (ToolSideFiles::Tool* t = files.byExtension(ext)) {
            t->write = nullptr;
            t->read = nullptr;
            t->afterOpen = nullptr;
        }
    }
}

void NormTools::readActivityTable()
{
    activities.table.read(m_program.filePath(QString::fromLatin1(ActivityTable::FileName)));
}

void NormTools::registerSideFiles()
{
    ToolSideFiles& files = m_program.toolSideFiles();
    const auto set = [&files](const QString& ext, std::function<QStringList()> write,
                              std::function<bool(const QStringList&)> read) {
        if (ToolSideFiles::Tool* t = files.byExtension(ext)) {
            t->write = std::move(write);
            t->read = std::move(read);
        }
    };
    set(
        u".pers"_s, [this] { return personal.save(); },
        [this](const QStringList& l) { return personal.load(l); });
    set(
        u".enorm"_s, [this] { return own.save(); }, [this](const QStringList& l) { return own.load(l); });
    set(
        u".harris"_s, [this] { return harris.save(); },
        [this](const QStringList& l) { return harris.load(l); });
    set(
        u".akt"_s, [this] { return activities.save(); },
        [this](const QStringList& l) { return activities.load(l); });
    set(
        u".kropp"_s, [this] { return perKg.save(); }, [this](const QStringList& l) { return perKg.load(l); });
    set(
        u".ketogen"_s, [this] { return ketogenic.save(); },
        [this](const QStringList& l) {
            ketogenic.readWithRegistration = ketogenic.load(l);
            return ketogenic.readWithRegistration;
        });
    if (ToolSideFiles::Tool* t = files.byExtension(u".ketogen"_s)) {
        t->afterOpen = [this] {
            // "Verkställ" with the inputs read: without a file there is
            // nothing of this registration to apply, and applying an empty
            // grid would wipe the norm read from the ".norm" file.
            if (ketogenic.readWithRegistration)
                ketogenic.apply();
            ketogenic.readWithRegistration = false;
        };
    }
}
