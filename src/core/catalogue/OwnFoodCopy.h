#pragma once

#include <QString>
#include <optional>

class Dialogs;
class TableStore;
struct LanguageState;

// Copying a food of the national table into the user's own table `egna`, so
// that it can be changed there without touching the national values.
namespace OwnFoodCopy
{

// The most own foods the table may hold: what the own-foods section of the
// catalogue can list.
int capacity();

// The code after `lastCode` ("egna" and a number): characters 5 to 11 read as
// a whole number n give "egna" + (n + 1) from 99 on, else "egna0" + (n + 1)
// (egna057 -> egna058, egna099 -> egna100, egna5 -> egna06). Nothing when
// those characters are not a whole number.
std::optional<QString> nextCode(const QString& lastCode);

// The own-food name of a copied national food: "Mjölk (slv1_234)".
QString copiedName(const QString& name, const QString& nationalCode);

// Asks "Vill du kopiera   <name>  ?" and copies the national food into the
// first reserved own record (named "RESERV" or empty), keeping that record's
// code; with none left, appends a record with the next code. Every field but
// the code and name comes from the national record. A clear message and
// nothing written when the table is full, the last code breaks the code rule
// or the new code exists already. Returns the own code written.
std::optional<QString> copyNationalFood(TableStore& store, Dialogs& dialogs, const QString& nationalCode,
                                        const LanguageState* language = nullptr);

} // namespace OwnFoodCopy
