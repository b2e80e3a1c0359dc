#include "files/MealListsFromRegistration.h"

#include "lists/UserLists.h"
#include "registration/Registration.h"
#include "text/NumberFormat.h"

using namespace Qt::StringLiterals;

void rebuildMealListsFrom(const Registration& reg, UserLists& lists)
{
    for (FoodPairList& list : lists.mealFoods)
        list.clear();
    for (int d = 0; d < Registration::Days; ++d) {
        for (int m = 0; m < Registration::Meals; ++m) {
            FoodPairList& list = lists.mealList(UserLists::mealTypeOf(m));
            const int end = reg.usedEnd(d, m);
            for (int r = Registration::FirstRow; r < end; ++r) {
                const MealRow& row = reg.at(d, m, r);
                if (!row.inUse())
                    continue;
                const QString name = row.name.toString();
                list.add(name, name + u'{' + row.code.toString() + u'}' +
                                   NumberFormat::fixed(double(row.grams), 0) + u'@' + row.unit.toString());
            }
        }
    }
}
