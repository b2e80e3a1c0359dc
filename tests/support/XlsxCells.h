#pragma once

#include <QMap>
#include <QString>
#include <QVariant>
#include <optional>

// Reads the cells of a sheet (the first unless told) of an Excel (.xlsx)
// file back for tests: a number cell as a double, a text cell as a QString,
// keyed "A1", "B3", ... Nothing when the file is not a readable workbook.
namespace XlsxCells
{
std::optional<QMap<QString, QVariant>> read(const QString& path, int sheet = 1);
// The raw XML of a part of the file ("xl/worksheets/sheet1.xml"), or nothing.
std::optional<QByteArray> part(const QString& path, const QString& name);
} // namespace XlsxCells
