#pragma once

#include "catalogue/Nutrients.h"
#include "registration/MealRow.h"
#include "registration/Registration.h"

#include <array>

// The energy distribution of one set of totals, in percent of its energy.
struct EnergyShares {
    enum Share : int {
        Protein,
        Fat,
        Carbohydrate,
        Alcohol,
        Sucrose,
        Saturated,
        Monounsaturated,
        Polyunsaturated,
        Omega3,
        Omega6,
        Count
    };
    std::array<float, Count> share{};

    float operator[](int i) const { return share[std::size_t(i)]; }
    // Applies the energy rule to gram totals; alcoholFactor is 2900, or 0
    // while alcohol is not counted.
    void compute(const float* totals, float alcoholFactor);
};

// What a recalculation needs besides the rows.
struct CalculationInputs {
    NutrientValues norm{}; // the active norm; at most 0.001 means no requirement
    std::array<float, Registration::Meals> mealShare{};
    float alcoholFactor = 2900;
    std::array<bool, Nutrient::Count> selected{}; // nutrients chosen for display
};

// Every sum, count, percentage and energy share of the registration, rebuilt
// from the rows by each recalculation. All result windows, reports and
// statistics read these; none of them sums anything itself. One instance lives
// for the whole run, so a recalculation never allocates.
struct MealTotals {
    static constexpr int Days = Registration::Days;
    static constexpr int Meals = Registration::Meals;
    static constexpr int Rows = Registration::RowsPerMeal;
    static constexpr int N = Nutrient::Count;
    static constexpr int SlotCount = NoTimeSlot + 1; // 96 quarter hours and "no time"

    using Values = std::array<float, N>;
    using Counts = std::array<int, N>;

    std::array<std::array<Values, Meals>, Days> mealSum;
    std::array<std::array<Counts, Meals>, Days> mealMissing;
    std::array<std::array<Values, Meals>, Days> mealPercent;
    // The current day's sums by time of day; slot 96 holds rows without a time.
    std::array<Values, SlotCount> timeSlotSum;
    std::array<Values, Days> daySum;
    std::array<Counts, Days> dayMissing;
    std::array<Values, Days> dayPercent;
    // Included days with more than 10 kJ.
    int countedDays = 0;
    std::array<Values, Meals> periodMealSum;
    Values periodAverage;
    Counts periodMissing;
    Values periodPercent;
    std::array<std::array<EnergyShares, Meals>, Days> mealEnergy;
    std::array<EnergyShares, Days> dayEnergy;
    EnergyShares periodEnergy;
    int selectedCount = 0;
    // The shares the last calculation used (the part of the day's requirement
    // each meal is meant to give).
    std::array<float, Meals> mealShare{};

    MealTotals();

    // A row's share of the norm: grams × value / norm for a row in use (a
    // negative value counts as 0; a norm of at most 0.001 gives 0), 0 for a
    // row not in use. It is worked out from the row and the norm of the last
    // recalculation when asked for: storing it for all 37,800 rows would
    // write 11 MB at every committed cell for the few rows a view shows.
    float rowPercent(int day, int meal, int row, int nutrient) const;
    void rowPercents(int day, int meal, int row, Values& out) const;

    // Recomputes every member from the rows. Work is proportional to the
    // rows in use: a meal or day that was empty at the last run and is empty
    // now still holds its zeros and is not touched. Nothing is allocated.
    void recalculate(const Registration& registration, const CalculationInputs& inputs);

private:
    const Registration* m_registration = nullptr;
    // The norm of the last recalculation as divisor and 1/0 factor.
    Values m_divisor{};
    Values m_active{};
    // Which meals and days were empty, and which time slots were written, at
    // the last run.
    std::array<std::array<bool, Meals>, Days> m_mealEmpty;
    std::array<bool, Days> m_dayEmpty;
    std::array<bool, SlotCount> m_slotUsed{};
};
