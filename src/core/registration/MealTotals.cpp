#include "registration/MealTotals.h"

#include <algorithm>

namespace
{

constexpr float NoRequirement = 0.001f;

// Energy per gram times 100 (kJ per 100 g), as the energy rule writes it.
constexpr double ProteinEnergy = 1700;
constexpr double FatEnergy = 3700;
constexpr double CarbohydrateEnergy = 1700;
constexpr double FibreEnergy = 800;

template <typename A> void zero(A& a)
{
    std::fill(reinterpret_cast<char*>(&a), reinterpret_cast<char*>(&a) + sizeof(a), 0);
}

} // namespace

void EnergyShares::compute(const float* t, float alcoholFactor)
{
    // The class's own share names hide the nutrient names: spell these out.
    namespace N = Nutrient;
    const double a = alcoholFactor;
    const double energy = ProteinEnergy * t[N::Protein] + FatEnergy * t[N::Fat] +
                          CarbohydrateEnergy * t[N::Carbohydrate] + FibreEnergy * t[N::Fibre] +
                          a * t[N::Alcohol];
    if (energy <= 5) {
        share.fill(0);
        return;
    }
    const double k = 100.0 / energy;
    share[Share::Protein] = float(k * ProteinEnergy * t[N::Protein]);
    share[Share::Fat] = float(k * FatEnergy * t[N::Fat]);
    share[Share::Carbohydrate] =
        float(k * (CarbohydrateEnergy * t[N::Carbohydrate] + FibreEnergy * t[N::Fibre]));
    share[Share::Alcohol] = float(k * a * t[N::Alcohol]);
    share[Share::Sucrose] = float(k * CarbohydrateEnergy * t[N::Sucrose]);
    share[Share::Saturated] = float(k * FatEnergy * t[N::Saturated]);
    share[Share::Monounsaturated] = float(k * FatEnergy * t[N::Monounsaturated]);
    share[Share::Polyunsaturated] = float(k * FatEnergy * t[N::Polyunsaturated]);
    share[Share::Omega3] = float(
        k * FatEnergy *
        (double(t[N::FaC18_3]) + double(t[N::FaC20_5]) + double(t[N::FaC22_5]) + double(t[N::FaC22_6])));
    share[Share::Omega6] = float(k * FatEnergy * (double(t[N::FaC18_2]) + double(t[N::FaC20_4])));
}

MealTotals::MealTotals()
{
    zero(mealSum);
    zero(mealMissing);
    zero(mealPercent);
    zero(timeSlotSum);
    zero(daySum);
    zero(dayMissing);
    zero(dayPercent);
    zero(periodMealSum);
    zero(periodAverage);
    zero(periodMissing);
    zero(periodPercent);
    m_divisor.fill(1);
    for (auto& day : m_mealEmpty)
        day.fill(true);
    m_dayEmpty.fill(true);
    zero(mealEnergy);
    zero(dayEnergy);
    zero(periodEnergy);
}

float MealTotals::rowPercent(int day, int meal, int row, int j) const
{
    if (!m_registration)
        return 0;
    const MealRow& r = m_registration->at(day, meal, row);
    if (!r.inUse())
        return 0;
    const float raw = r.nutrients[std::size_t(j)];
    const float v = raw < 0 ? 0.0f : raw;
    return r.grams * v / m_divisor[std::size_t(j)] * m_active[std::size_t(j)];
}

void MealTotals::rowPercents(int day, int meal, int row, Values& out) const
{
    for (int j = 0; j < N; ++j)
        out[std::size_t(j)] = rowPercent(day, meal, row, j);
}

void MealTotals::recalculate(const Registration& reg, const CalculationInputs& in)
{
    m_registration = &reg;
    mealShare = in.mealShare;
    selectedCount = int(std::count(in.selected.begin(), in.selected.end(), true));

    // Division by a norm of at most 0.001 gives 0: the divisor is made 1 and
    // the quotient multiplied by 0, so the loops stay free of branches.
    for (int j = 0; j < N; ++j) {
        const bool has = in.norm[std::size_t(j)] > NoRequirement;
        m_divisor[std::size_t(j)] = has ? in.norm[std::size_t(j)] : 1.0f;
        m_active[std::size_t(j)] = has ? 1.0f : 0.0f;
    }
    auto percentOf = [this](const Values& v, Values& out) {
        for (int j = 0; j < N; ++j)
            out[std::size_t(j)] =
                v[std::size_t(j)] * 100.0f / m_divisor[std::size_t(j)] * m_active[std::size_t(j)];
    };

    // Only the slots written last time can hold anything.
    for (int t = 0; t < SlotCount; ++t) {
        if (m_slotUsed[std::size_t(t)])
            timeSlotSum[std::size_t(t)].fill(0);
        m_slotUsed[std::size_t(t)] = false;
    }

    // skip: empty now and at the last run, so every total of it is still 0.
    bool skipMeal[Days][Meals];
    bool skipDay[Days];
    for (int d = 0; d < Days; ++d) {
        const bool currentDay = d == reg.currentDay;
        bool dayEmpty = true;
        for (int m = 0; m < Meals; ++m) {
            const int used = reg.usedEnd(d, m);
            const bool empty = used == Registration::FirstRow;
            skipMeal[d][m] = empty && m_mealEmpty[std::size_t(d)][std::size_t(m)];
            m_mealEmpty[std::size_t(d)][std::size_t(m)] = empty;
            dayEmpty = dayEmpty && empty;
            if (skipMeal[d][m])
                continue;
            // Sums kept in local arrays, so the compiler knows nothing else
            // is written and the nutrient loop runs in vector registers.
            alignas(32) float sum[N] = {};
            alignas(32) int missing[N] = {};
            const Registration::MealBlock& rows = reg.meal(d, m);
            for (int r = Registration::FirstRow; r < used; ++r) {
                const MealRow& row = rows[std::size_t(r)];
                if (!row.inUse())
                    continue;
                const float factor = float(0.01 * double(row.grams));
                const float* value = row.nutrients.data();
                for (int j = 0; j < N; ++j) {
                    const float raw = value[j];
                    missing[j] += raw < 0 ? 1 : 0;
                    sum[j] += factor * (raw < 0 ? 0.0f : raw);
                }
                if (currentDay) {
                    const int t = std::clamp(row.timeSlot, 0, NoTimeSlot);
                    m_slotUsed[std::size_t(t)] = true;
                    float* slot = timeSlotSum[std::size_t(t)].data();
                    for (int j = 0; j < N; ++j)
                        slot[j] += factor * (value[j] < 0 ? 0.0f : value[j]);
                }
            }
            std::copy_n(sum, N, mealSum[std::size_t(d)][std::size_t(m)].begin());
            std::copy_n(missing, N, mealMissing[std::size_t(d)][std::size_t(m)].begin());
        }
        skipDay[d] = dayEmpty && m_dayEmpty[std::size_t(d)];
        m_dayEmpty[std::size_t(d)] = dayEmpty;
    }

    // Days: the nine meals added up.
    for (int d = 0; d < Days; ++d) {
        if (skipDay[d])
            continue;
        Values& s = daySum[std::size_t(d)];
        Counts& c = dayMissing[std::size_t(d)];
        s.fill(0);
        c.fill(0);
        for (int m = 0; m < Meals; ++m) {
            for (int j = 0; j < N; ++j) {
                s[std::size_t(j)] += mealSum[std::size_t(d)][std::size_t(m)][std::size_t(j)];
                c[std::size_t(j)] += mealMissing[std::size_t(d)][std::size_t(m)][std::size_t(j)];
            }
        }
    }

    // A day counts in the average when it is included and holds more than
    // 10 kJ: an included day left empty must not halve the average.
    countedDays = 0;
    for (int d = 0; d < Days; ++d) {
        if (reg.dayIncluded[std::size_t(d)] && daySum[std::size_t(d)][Nutrient::EnergyKj] > 10)
            ++countedDays;
    }

    Values periodSum{};
    periodMissing.fill(0);
    for (auto& meal : periodMealSum)
        meal.fill(0);
    for (int d = 0; d < Days; ++d) {
        if (!reg.dayIncluded[std::size_t(d)] || skipDay[d])
            continue;
        for (int m = 0; m < Meals; ++m)
            for (int j = 0; j < N; ++j)
                periodMealSum[std::size_t(m)][std::size_t(j)] +=
                    mealSum[std::size_t(d)][std::size_t(m)][std::size_t(j)];
        for (int j = 0; j < N; ++j) {
            periodSum[std::size_t(j)] += daySum[std::size_t(d)][std::size_t(j)];
            periodMissing[std::size_t(j)] += dayMissing[std::size_t(d)][std::size_t(j)];
        }
    }
    for (int j = 0; j < N; ++j)
        periodAverage[std::size_t(j)] =
            countedDays > 0 ? periodSum[std::size_t(j)] / float(countedDays) : 0.0f;

    for (int d = 0; d < Days; ++d) {
        if (skipDay[d])
            continue;
        for (int m = 0; m < Meals; ++m) {
            if (skipMeal[d][m])
                continue;
            percentOf(mealSum[std::size_t(d)][std::size_t(m)], mealPercent[std::size_t(d)][std::size_t(m)]);
            mealEnergy[std::size_t(d)][std::size_t(m)].compute(mealSum[std::size_t(d)][std::size_t(m)].data(),
                                                               in.alcoholFactor);
        }
        percentOf(daySum[std::size_t(d)], dayPercent[std::size_t(d)]);
        dayEnergy[std::size_t(d)].compute(daySum[std::size_t(d)].data(), in.alcoholFactor);
    }
    percentOf(periodAverage, periodPercent);
    if (periodAverage[Nutrient::EnergyKj] <= 5)
        periodEnergy.share.fill(0);
    else
        periodEnergy.compute(periodAverage.data(), in.alcoholFactor);
}
