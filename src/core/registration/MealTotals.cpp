#include "registration/MealTotals.h"

#include <algorithm>

namespace {

constexpr float NoRequirement = 0.001f;

// Energy per gram times 100 (kJ per 100 g), as the energy rule writes it.
constexpr double ProteinEnergy = 1700;
constexpr double FatEnergy = 3700;
constexpr double CarbohydrateEnergy = 1700;
constexpr double FibreEnergy = 800;

template <typename A>
void zero(A& a)
{
    std::fill(reinterpret_cast<char*>(&a), reinterpret_cast<char*>(&a) + sizeof(a), 0);
}

} // namespace

void EnergyShares::compute(const float* t, float alcoholFactor)
{
    // The class's own share names hide the nutrient names: spell these out.
    namespace N = Nutrient;
    const double a = alcoholFactor;
    const double energy = ProteinEnergy * t[N::Protein] + FatEnergy * t[N::Fat] + CarbohydrateEnergy * t[N::Carbohydrate] +
                          FibreEnergy * t[N::Fibre] + a * t[N::Alcohol];
    if (energy <= 5) {
        share.fill(0);
        return;
    }
    const double k = 100.0 / energy;
    share[Share::Protein] = float(k * ProteinEnergy * t[N::Protein]);
    share[Share::Fat] = float(k * FatEnergy * t[N::Fat]);
    share[Share::Carbohydrate] = float(k * (CarbohydrateEnergy * t[N::Carbohydrate] + FibreEnergy * t[N::Fibre]));
    share[Share::Alcohol] = float(k * a * t[N::Alcohol]);
    share[Share::Sucrose] = float(k * CarbohydrateEnergy * t[N::Sucrose]);
    share[Share::Saturated] = float(k * FatEnergy * t[N::Saturated]);
    share[Share::Monounsaturated] = float(k * FatEnergy * t[N::Monounsaturated]);
    share[Share::Polyunsaturated] = float(k * FatEnergy * t[N::Polyunsaturated]);
    share[Share::Omega3] =
        float(k * FatEnergy * (double(t[N::FaC18_3]) + double(t[N::FaC20_5]) + double(t[N::FaC22_5]) + double(t[N::FaC22_6])));
    share[Share::Omega6] = float(k * FatEnergy * (double(t[N::FaC18_2]) + double(t[N::FaC20_4])));
}

MealTotals::MealTotals()
{
    zero(mealSum);
    zero(mealMissing);
    zero(mealPercent);
    zero(rowPercent);
    zero(timeSlotSum);
    zero(daySum);
    zero(dayMissing);
    zero(dayPercent);
    zero(periodMealSum);
    zero(periodAverage);
    zero(periodMissing);
    zero(periodPercent);
}

void MealTotals::recalculate(const Registration& reg, const CalculationInputs& in)
{
    mealShare = in.mealShare;
    selectedCount = int(std::count(in.selected.begin(), in.selected.end(), true));

    // Division by a norm of at most 0.001 gives 0: the divisor is made 1 and
    // the quotient multiplied by 0, so the inner loops stay free of branches.
    alignas(32) Values divisor;
    alignas(32) Values active;
    for (int j = 0; j < N; ++j) {
        const bool has = in.norm[std::size_t(j)] > NoRequirement;
        divisor[std::size_t(j)] = has ? in.norm[std::size_t(j)] : 1.0f;
        active[std::size_t(j)] = has ? 1.0f : 0.0f;
    }
    auto percentOf = [&](const Values& v, Values& out) {
        for (int j = 0; j < N; ++j)
            out[std::size_t(j)] = v[std::size_t(j)] * 100.0f / divisor[std::size_t(j)] * active[std::size_t(j)];
    };

    zero(timeSlotSum);
    zero(periodMealSum);

    for (int d = 0; d < Days; ++d) {
        const bool currentDay = d == reg.currentDay;
        for (int m = 0; m < Meals; ++m) {
            float* sum = mealSum[std::size_t(d)][std::size_t(m)].data();
            int* missing = mealMissing[std::size_t(d)][std::size_t(m)].data();
            std::fill_n(sum, N, 0.0f);
            std::fill_n(missing, N, 0);
            const Registration::MealBlock& rows = reg.meal(d, m);
            auto& percentRows = rowPercent[std::size_t(d)][std::size_t(m)];
            const int used = reg.usedEnd(d, m);
            const int end = std::max<int>(used, m_percentEnd[std::size_t(d)][std::size_t(m)]);
            for (int r = Registration::FirstRow; r < end; ++r) {
                const MealRow& row = rows[std::size_t(r)];
                float* percent = percentRows[std::size_t(r)].data();
                if (!row.inUse()) {
                    std::fill_n(percent, N, 0.0f);
                    continue;
                }
                const float grams = row.grams;
                const float factor = float(0.01 * double(grams));
                const float* value = row.nutrients.data();
                float* slot = currentDay ? timeSlotSum[std::size_t(std::clamp(row.timeSlot, 0, NoTimeSlot))].data()
                                         : nullptr;
                for (int j = 0; j < N; ++j) {
                    const float raw = value[j];
                    missing[j] += raw < 0 ? 1 : 0;
                    const float v = raw < 0 ? 0.0f : raw;
                    sum[j] += factor * v;
                    percent[j] = grams * v / divisor[std::size_t(j)] * active[std::size_t(j)];
                }
                if (slot) {
                    for (int j = 0; j < N; ++j) {
                        const float v = value[j] < 0 ? 0.0f : value[j];
                        slot[j] += factor * v;
                    }
                }
            }
            m_percentEnd[std::size_t(d)][std::size_t(m)] = std::uint8_t(used);
        }
    }

    // Days: the nine meals added up.
    for (int d = 0; d < Days; ++d) {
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
    for (int d = 0; d < Days; ++d) {
        if (!reg.dayIncluded[std::size_t(d)])
            continue;
        for (int m = 0; m < Meals; ++m)
            for (int j = 0; j < N; ++j)
                periodMealSum[std::size_t(m)][std::size_t(j)] += mealSum[std::size_t(d)][std::size_t(m)][std::size_t(j)];
        for (int j = 0; j < N; ++j) {
            periodSum[std::size_t(j)] += daySum[std::size_t(d)][std::size_t(j)];
            periodMissing[std::size_t(j)] += dayMissing[std::size_t(d)][std::size_t(j)];
        }
    }
    for (int j = 0; j < N; ++j)
        periodAverage[std::size_t(j)] = countedDays > 0 ? periodSum[std::size_t(j)] / float(countedDays) : 0.0f;

    for (int d = 0; d < Days; ++d) {
        for (int m = 0; m < Meals; ++m)
            percentOf(mealSum[std::size_t(d)][std::size_t(m)], mealPercent[std::size_t(d)][std::size_t(m)]);
        percentOf(daySum[std::size_t(d)], dayPercent[std::size_t(d)]);
    }
    percentOf(periodAverage, periodPercent);

    for (int d = 0; d < Days; ++d) {
        for (int m = 0; m < Meals; ++m)
            mealEnergy[std::size_t(d)][std::size_t(m)].compute(mealSum[std::size_t(d)][std::size_t(m)].data(),
                                                              in.alcoholFactor);
        dayEnergy[std::size_t(d)].compute(daySum[std::size_t(d)].data(), in.alcoholFactor);
    }
    if (periodAverage[Nutrient::EnergyKj] <= 5)
        periodEnergy.share.fill(0);
    else
        periodEnergy.compute(periodAverage.data(), in.alcoholFactor);
}
