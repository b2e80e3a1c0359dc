#pragma once

#include "files/DietFoodSource.h"

#include <QStringList>

// A food source without a database: a few codes in each table, and one
// article number, so that every branch of the row decoding is reached.
class FuzzFoodSource : public DietFoodSource
{
public:
    QString articleCode(const QString& text) override
    {
        return text == QStringLiteral("12345") ? QStringLiteral("1_1") : QString();
    }
    std::optional<FoundFood> find(const QStringList& tables, const QString& code) override
    {
        static const struct {
            const char16_t* table;
            const char16_t* code;
        } foods[] = {{u"livtab100", u"1_1"},
                     {u"livtab2005", u"2005_1"},
                     {u"fabrikant", u"F1"},
                     {u"egna", u"E1"},
                     {u"dabas", u"dab100"}};
        for (const QString& t : tables) {
            for (const auto& f : foods) {
                if (t == QString::fromUtf16(f.table) && code == QString::fromUtf16(f.code)) {
                    FoodRecord r;
                    r.code = code;
                    r.name = QStringLiteral("Livsmedel ") + code;
                    r.portion = 100;
                    r.unit = QStringLiteral("port");
                    r.kgPrice = QStringLiteral("12,5");
                    r.nutrients.fill(1.5f);
                    r.nutrients[3] = MissingValue;
                    return FoundFood{t, r};
                }
            }
        }
        return std::nullopt;
    }
};
