#include "norms/NormTools.h"

#include "files/ToolSideFiles.h"
#include "norms/NormToolHost.h"

using namespace Qt::StringLiterals;

NormTools::NormTools(NormToolHost& host, ToolSideFiles& sideFiles)
    : personal(host), own(host), harris(host), activities(host), perKg(host), ketogenic(host), m_host(host),
      m_sideFiles(sideFiles)
{
    registerSideFiles();
}

NormTools::~NormTools()
{
    // The registry outlives this object: leave no reader that points here.
    for (const QString& ext : m_sideFiles.extensions()) {
        if (ToolSideFiles::Tool* t = m_sideFiles.byExtension(ext)) {
            t->write = nullptr;
            t->read = nullptr;
            t->afterOpen = nullptr;
        }
    }
}

void NormTools::readActivityTable(const QString& path)
{
    activities.table.read(path);
}

void NormTools::registerSideFiles()
{
    const auto set = [this](const QString& ext, std::function<QStringList()> write,
                            std::function<bool(const QStringList&)> read, std::function<bool()> used) {
        if (ToolSideFiles::Tool* t = m_sideFiles.byExtension(ext)) {
            // Only the registration's own inputs are written: without them
            // (a file whose side file was missing) there is nothing to write.
            t->write = [write = std::move(write), used = std::move(used)] {
                return used() ? write() : QStringList();
            };
            t->read = std::move(read);
        }
    };
    NormToolHost& h = m_host;
    set(
        u".pers"_s, [this] { return personal.save(); },
        [this](const QStringList& l) { return personal.load(l); }, [&h] { return h.inputs().personal.used; });
    set(
        u".enorm"_s, [this] { return own.save(); }, [this](const QStringList& l) { return own.load(l); },
        [&h] { return h.inputs().own.used; });
    set(
        u".harris"_s, [this] { return harris.save(); },
        [this](const QStringList& l) { return harris.load(l); }, [&h] { return h.inputs().harris.used; });
    // Read with a registration, the activities recompute what the window
    // shows; the norm is the one saved with the registration.
    set(
        u".akt"_s, [this] { return activities.save(); },
        [this](const QStringList& l) { return activities.load(l, false); },
        [&h] { return h.inputs().activities.used; });
    set(
        u".kropp"_s, [this] { return perKg.save(); }, [this](const QStringList& l) { return perKg.load(l); },
        [&h] { return h.inputs().perKg.used; });
    set(
        u".ketogen"_s, [this] { return ketogenic.save(); },
        [this](const QStringList& l) { return ketogenic.load(l); },
        [&h] { return h.inputs().ketogenic.used; });
    if (ToolSideFiles::Tool* t = m_sideFiles.byExtension(u".ketogen"_s)) {
        t->afterOpen = [this, &h] {
            // "Verkställ" with the inputs read: without a file there is
            // nothing of this registration to apply, and applying an empty
            // grid would wipe the norm read from the ".norm" file.
            if (h.inputs().ketogenic.used)
                ketogenic.apply();
        };
    }
}
