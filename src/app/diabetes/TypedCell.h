#pragma once

#include <QString>
#include <QTableWidgetItem>

// Texts typed into the grids of the diabetes windows.
namespace TypedCell
{

// Sets a cell's text only when it differs, so that a refresh does not
// signal edits or disturb the cell being typed in.
inline void show(QTableWidgetItem* item, const QString& text)
{
    if (item && item->text() != text)
        item->setText(text);
}

} // namespace TypedCell
