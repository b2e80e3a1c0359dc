#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// The readers of settings and list files take a path or a folder: each input
// is written into one folder of this process (in memory when /dev/shm
// exists), which is emptied before the next input.
class FuzzFolder
{
public:
    static FuzzFolder& instance()
    {
        static FuzzFolder* folder = new FuzzFolder();
        return *folder;
    }

    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

    // Removes every file the last input left.
    void clear() const
    {
        QDir dir(m_dir.path());
        for (const QString& f : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
            dir.remove(f);
    }

    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(filePath(name));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(bytes);
    }

private:
    FuzzFolder()
        : m_dir(
              QDir(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath())
                  .filePath(QStringLiteral("velkora-fuzz-XXXXXX")))
    {
    }

    QTemporaryDir m_dir;
};

// The input as bytes without a copy.
inline QByteArray fuzzBytes(const unsigned char* data, std::size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Parts of an input separated by NUL bytes (a file of the program never
// holds one), at most `count`; missing parts are empty.
inline QList<QByteArray> fuzzParts(const QByteArray& bytes, int count)
{
    QList<QByteArray> parts = bytes.split('\0');
    while (parts.size() > count) {
        parts[count - 1] += '\0' + parts.takeLast();
    }
    while (parts.size() < count)
        parts.append(QByteArray());
    return parts;
}
