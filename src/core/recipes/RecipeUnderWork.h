#pragma once

#include <QString>
#include <optional>

// The recipe window's fields: everything a stored recipe carries besides
// its ingredient rows.
struct RecipeForm {
    QString title;
    QString group1;
    QString group2;
    QString method; // "Arbetsgång"
    QString portions;
    QString extra1;
    QString extra2;
    // The weight of the finished dish for the amounts as they stand in the
    // meal, in grams as typed; empty when it has not been weighed. Cooking
    // changes the weight (water boils off, rice takes it up), so nutrients
    // per 100 g of the dish need this weight and not the raw sum.
    QString cookedWeight{};
};

// The recipe under work: the fields of the recipe window, the register the
// recipe belongs to and the meal whose rows are its ingredients. Its finished
// weight and its portions describe the amounts of that one meal, so every
// operation on another meal goes by that meal's own rows instead.
class RecipeUnderWork
{
public:
    // The registers a recipe is stored in, as the recipe state names them.
    static constexpr const char16_t* OwnRegister = u"egna";
    static constexpr const char16_t* GeneralRegister = u"allm";

    RecipeForm form;
    // "egna" or "allm": the register the recipe was loaded from or last
    // stored in; empty for a recipe composed in the meal.
    QString sourceRegister;

    // The meal (day 0-20, meal 0-8) the recipe was loaded into, or whose
    // rows it was stored from or weighed for.
    void placeIn(int day, int meal);
    bool isPlaced() const { return m_day >= 0; }
    // Whether the recipe describes the rows of this meal: it was placed
    // there, or it was never placed in any meal (a recipe composed where the
    // user works, whose fields were typed for the meal shown).
    bool belongsTo(int day, int meal) const;

    // The finished weight typed or loaded, when the recipe belongs to this
    // meal and the weight is a number above 0.
    std::optional<double> cookedWeightIn(int day, int meal) const;

    // The amounts of the recipe's meal were divided by `divisor` (a load
    // divided down to one portion, "Dividera ner"): they now make one
    // portion, and the finished weight is divided with them.
    void dividedDown(double divisor);

private:
    int m_day = -1;
    int m_meal = -1;
};
