#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The side files in which the norm tools keep their inputs (".akt",
// ".enorm", ".harris", ".pers", ".kropp", ".ketogen"): the program-wide
// registry of the tools. Each tool fills in a pair of functions when it
// exists; until then the lines read with a registration are kept in that
// registration (`kept`) and written back unchanged, so nothing is lost.
class ToolSideFiles
{
public:
    struct Tool {
        QString extension; // ".akt"
        QString normKind;  // the norm kind that writes and reads it ("aktivnorm")
        QString saveError; // shown when writing fails
        // The file's lines from the tool's inputs.
        std::function<QStringList()> write;
        // Takes a file's lines into the tool's inputs and lets the tool
        // recompute; false when the lines are not a valid file of its kind.
        std::function<bool(const QStringList& lines)> read;
        // Run after opening a registration of this kind whether or not the
        // file existed (the ketogenic calculator's "Verkställ").
        std::function<void()> afterOpen;
    };

    ToolSideFiles();

    // The tool of an extension or a norm kind; nullptr when there is none.
    Tool* byExtension(const QString& extension);
    Tool* byNormKind(const QString& normKind);
    const QStringList& extensions() const { return m_order; }

    using KeptLines = QHash<QString, QStringList>;

    // Lines of a tool's file: the tool's own when it has registered, else
    // the lines kept with the registration.
    QStringList linesFor(const QString& extension, const KeptLines& kept) const;
    // Hands lines read from a file to the tool (or keeps them with the
    // registration).
    bool takeLines(const QString& extension, const QStringList& lines, KeptLines& kept);

private:
    QHash<QString, Tool> m_tools;
    QStringList m_order;
};
