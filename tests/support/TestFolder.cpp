#include "TestFolder.h"

#include "program/ProgramFolder.h"

#include <QFile>

TestFolder::TestFolder(bool fromTemplate)
{
    if (fromTemplate)
        ProgramFolder::prepare(m_dir.path(), templatePath(), nullptr);
}

void TestFolder::write(const QString& name, const QByteArray& bytes) const
{
    QFile f(filePath(name));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

void TestFolder::remove(const QString& name) const
{
    QFile::remove(filePath(name));
}

QString TestFolder::templatePath()
{
    return QStringLiteral(VELKORA_TEMPLATE_DIR);
}

QString TestFolder::testDataPath(const QString& name)
{
    return QStringLiteral(VELKORA_TEST_DATA_DIR) + QLatin1Char('/') + name;
}
