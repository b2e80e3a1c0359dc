#pragma once

#include <QString>
#include <QVariant>
#include <optional>

// Reading an amount the user typed into a table cell before it is stored.
// An empty cell is "no value" (stored empty, kept apart from 0); anything
// else must be a number (decimal comma or point) and not negative.
namespace NumberCell
{

struct Result {
    QVariant value; // a double, or null for an empty cell
    QString error;  // why the text is not an amount; empty when it is
    bool ok() const { return error.isEmpty(); }
};

Result read(const QString& text);

// The error told the user, naming where the cell is: "Rad 7 (Fett g): ...".
QString located(const QString& where, const QString& error);

} // namespace NumberCell
