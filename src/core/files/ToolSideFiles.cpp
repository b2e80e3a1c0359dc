#include "files/ToolSideFiles.h"

using namespace Qt::StringLiterals;

ToolSideFiles::ToolSideFiles()
{
    const struct {
        const char16_t* ext;
        const char16_t* kind;
        const char16_t* error;
    } tools[] = {
        {u".akt", u"aktivnorm", u"Kan ej spara aktiviteterna."},
        {u".enorm", u"egennorm", u"Kan ej spara egna normuppgifter"},
        {u".harris", u"harrisnorm", u"Kan ej spara uppgifterna för Harris Benedicts formel"},
        {u".pers", u"personnorm", u"Kan ej spara persondata"},
        {u".kropp", u"kgkroppsviktnorm", u"Kan ej spara egna normuppgifter per kg kroppsvikt"},
        {u".ketogen", u"ketogennorm", u"Kan ej spara egna normuppgifter"},
    };
    for (const auto& t : tools) {
        Tool tool;
        tool.extension = QString::fromUtf16(t.ext);
        tool.normKind = QString::fromUtf16(t.kind);
        tool.saveError = QString::fromUtf16(t.error);
        m_order.append(tool.extension);
        m_tools.insert(tool.extension, tool);
    }
}

ToolSideFiles::Tool* ToolSideFiles::byExtension(const QString& extension)
{
    auto it = m_tools.find(extension);
    return it == m_tools.end() ? nullptr : &it.value();
}

ToolSideFiles::Tool* ToolSideFiles::byNormKind(const QString& normKind)
{
    for (auto it = m_tools.begin(); it != m_tools.end(); ++it) {
        if (it->normKind == normKind)
            return &it.value();
    }
    return nullptr;
}

QStringList ToolSideFiles::linesFor(const QString& extension, const KeptLines& kept) const
{
    const auto it = m_tools.constFind(extension);
    if (it != m_tools.constEnd() && it->write)
        return it->write();
    return kept.value(extension);
}

bool ToolSideFiles::takeLines(const QString& extension, const QStringList& lines, KeptLines& kept)
{
    const auto it = m_tools.constFind(extension);
    if (it != m_tools.constEnd() && it->read)
        return it->read(lines);
    kept.insert(extension, lines);
    return true;
}
