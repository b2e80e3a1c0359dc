#pragma once

#include "RowConversion.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// The subgroup (`Grupp2`) of national foods whose agency group mixes kinds of
// food: the agency's "Pålägg" holds cheeses, ham, salami and liver pâté side
// by side, which the food-group chart must tell apart. From
// data/slv/subgroups.csv: "group;subgroup;name_starts_with", UTF-8,
// ";"-separated, no quoting; the first rule whose agency group is the food's
// and whose text starts the food's name gives its subgroup.
namespace FoodSubgroups
{

struct Rule {
    QString group;
    QString subgroup;
    QString nameStart;
};

// Fails with the line and the reason on a wrong header, a line without three
// fields, or an empty field.
std::optional<std::vector<Rule>> parse(const QByteArray& utf8, QString& error);
std::optional<std::vector<Rule>> readFile(const QString& path, QString& error);

// Sets `Grupp2` of every record that a rule matches. A food of a group that
// has rules but matches none fails, naming the food, so that a new edition's
// spread is never counted in the wrong group unnoticed.
bool apply(const std::vector<Rule>& rules, std::vector<RowConversion::Record>& records, QString& error);

} // namespace FoodSubgroups
