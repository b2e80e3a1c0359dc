#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh program folder for one test: a copy of the build's template in a
// temporary folder that is removed afterwards.
class TestFolder
{
public:
    // `fromTemplate` false gives an empty folder.
    explicit TestFolder(bool fromTemplate = true);

    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    bool isValid() const { return m_dir.isValid(); }

    // Writes bytes to a file of the folder (replacing it).
    void write(const QString& name, const QByteArray& bytes) const;
    void remove(const QString& name) const;

    static QString templatePath();
    static QString testDataPath(const QString& name);

private:
    QTemporaryDir m_dir;
};
