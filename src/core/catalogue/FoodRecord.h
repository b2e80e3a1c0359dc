#pragma once

#include "catalogue/Nutrients.h"

#include <QString>
#include <array>
#include <optional>

class QSqlQuery;
class QSqlRecord;
class QVariant;

// One record of a food table (or, with `Nr` and `Norm` as code and name, of a
// norm table). Numbers that the table leaves empty are kept as "no value":
// nutrients as -1, other numbers as an empty optional.
struct FoodRecord {
    QString code;                  // Kod (Nr for norms)
    QString name;                  // Livsmedel (Norm for norms)
    std::optional<double> portion; // Portionsstorlek: grams of one `unit`
    QString unit;                  // Enhet
    QString group1;
    QString group2;
    QString kgPrice;
    QString date;
    QString wholesaler;
    QString wholesalerArticle;
    QString ean;
    QString res1;
    QString res2;
    std::optional<double> waste; // Avfall _%_
    NutrientValues nutrients = allMissing();
    std::array<std::optional<double>, 4> unitWeights; // port1-port4
    std::array<QString, 4> unitNames;                 // enhet1-enhet4
    QString extraString;
    QString www;

    // Reads a record in the common field order (positions 0-95).
    static FoodRecord fromSqlRecord(const QSqlRecord& record);
    // The same from the current row of a query of `columns` columns, without
    // building a record of field descriptions first.
    static FoodRecord fromQuery(const QSqlQuery& query, int columns);

    // One field's value: an empty field (NULL, or blank text) is no value;
    // anything else reads as a number, so a stored 0 stays a real 0.
    static std::optional<double> numberFromField(const QVariant& value);
    static QString textFromField(const QVariant& value);
};
