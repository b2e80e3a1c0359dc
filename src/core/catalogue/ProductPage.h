#pragma once

#include <QString>
#include <QUrl>

class TableStore;

// The web page with more about a food of the list ("Produktinfo via www"):
// the commercial database's article page for a "dab" code, the national food
// agency's page for a national food, a manufacturer article's own address.
namespace ProductPage
{

// The hosts of the two public pages (only their paths and query keys are
// part of the program's contract).
inline constexpr char16_t CommercialHost[] = u"https://www.dabas.com";
inline constexpr char16_t FoodAgencyHost[] = u"https://soknaringsinnehall.livsmedelsverket.se";

// The article page of a "dab" code: the digits left-padded with "0" to 14.
// Invalid (empty) when the rest of the code is not all digits.
QUrl commercialArticle(const QString& code);
// The national food's page: the agency's food number is the code without "_".
QUrl nationalFood(const QString& code);
// A stored address, accepted only as an http or https address with a host.
// An address without a scheme ("www.example.se") is read as http.
QUrl storedAddress(const QString& text);

// The page for a food code, looked up as the list does: "dab" codes first,
// then `livtab100`, then `fabrikant`. Invalid when there is none.
QUrl forCode(const QString& code, const TableStore& tables);

} // namespace ProductPage
