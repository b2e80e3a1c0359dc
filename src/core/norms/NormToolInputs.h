#pragma once

#include "catalogue/Nutrients.h"
#include "norms/AgeGroups.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// What each norm tool knows about the person of one registration: the
// inputs typed and chosen in its window and what the window shows computed
// from them. They are part of the registration, so a new registration, an
// opened file and each file of a statistics run start with fresh ones, and
// a tool window always shows the person of the registration open now.
//
// `used` tells that the registration has inputs of its own for that tool:
// the tool produced a norm from them or they were read with the file. A side
// file is written only then, never from another person's inputs.

namespace NormToolGrid
{
// The proposed-norm grid of the own-norm, per-kg and ketogenic tools: the 72
// nutrients and 15 cells the side files carry empty.
inline constexpr int Cells = 87;
inline QStringList emptyRow()
{
    return QStringList(Cells, QString());
}
} // namespace NormToolGrid

struct PersonalNormInputs {
    using Sex = AgeGroups::Sex;
    QString age;
    QString weight;
    QString height;
    Sex sex = Sex::Female;
    bool sick = false;                          // "Frisk" (false) / "Sjuk" (true)
    int work = 0;                               // 0 sitting ... 3 heavy physical work
    int leisure = 0;                            // 0 almost inactive ... 3 training several times a week
    QString healthyBmr = QStringLiteral("140"); // kJ per kg body weight
    int sickLevel = 1; // 0 bedridden 120, 1 up and about 140, 2 rebuilding 170, 3 special
    QString specialBmr = QStringLiteral("180");
    bool used = false;
};

// The energy, age and split typed into "Ange själv önskad energiförbrukning"
// and the ketogenic calculator, and the proposed norm computed from them.
struct ProposedNormInputs {
    using Sex = AgeGroups::Sex;
    Sex sex = Sex::Female;
    // The proposed norm as shown and edited: 87 cells.
    QStringList gridRow = NormToolGrid::emptyRow();
    bool used = false;
};

struct OwnEnergyNormInputs : ProposedNormInputs {
    enum Input { Kcal, Age, ProteinPercent, FatPercent, CarbohydratePercent, InputCount };
    std::array<QString, InputCount> cells = {QStringLiteral("2180"), QStringLiteral("50"),
                                             QStringLiteral("15"), QStringLiteral("30"),
                                             QStringLiteral("55")};
    // "Summa energi%": the three percentages summed, whole, with "%".
    QString sumText;
};

struct KetogenicInputs : ProposedNormInputs {
    enum Input { Age, Weight, KcalPerKg, ProteinPerKg, Ratio, MealsPerDay, InputCount };
    enum Result { Kcal, FatGrams, ProteinGrams, CarbohydrateGrams, ResultCount };
    std::array<QString, InputCount> cells = {
        QString(), QString(), QString(), QStringLiteral("1,5"), QStringLiteral("4"), QStringLiteral("4")};
    // "Per dag" and "Per måltid" of calories, fat, protein and carbohydrate, two decimals.
    std::array<QString, ResultCount> perDay;
    std::array<QString, ResultCount> perMeal;
    double meals = 1;
    double carbohydrate = 0;
};

struct HarrisInputs {
    using Sex = AgeGroups::Sex;
    enum Input { Age, Weight, Height, ActivityFactor, InputCount };
    enum class Unit { Kj, Kcal };
    Sex sex = Sex::Female;
    Unit unit = Unit::Kcal;
    std::array<QString, InputCount> cells;
    // The result ("1742", or "- - -") and the BMI ("BMI 22.0", or "- - -").
    QString resultText = QStringLiteral("- - -");
    QString bmiText = QStringLiteral("- - -");
    bool used = false;
};

struct ActivityInputs {
    using Sex = AgeGroups::Sex;
    static constexpr int Rows = 39; // grid rows 1-39; row 0 holds the titles

    // One activity row as the grids show it. The hidden grid keeps the text,
    // the extra kcal per minute, the minutes and the factor.
    struct Row {
        QString text;
        QString perMinute; // extra kcal per minute, two decimals
        QString minutes;
        QString total; // extra kcal, no decimals
        QString factor;
        bool isEmpty() const { return text.isEmpty(); }
    };

    // What the window shows besides the rows.
    struct Display {
        QString bmrText;   // "Grundförbrukning": R in the chosen unit, no decimals
        QString extraText; // "Aktivitet.": extra energy of all activities
        QString minutesLeftText;
        double intake = 0;  // energy eaten on the current day, in the chosen unit
        double resting = 0; // R in the chosen unit
        double extra = 0;   // the activities' extra energy in the chosen unit
        QString unitName;   // "kcal" or "kJ"
        // Set when the norm could not be taken over (an age in no group, a
        // weight that is no positive number): shown in the window.
        QString problem;
    };

    QString age = QStringLiteral("15");
    QString weight = QStringLiteral("55");
    Sex sex = Sex::Female;
    bool unitKj = false;
    // Rows 1-39 (index 0 is the title row and stays empty).
    std::array<Row, Rows + 1> rows;
    int currentRow = 1;
    // R in kcal per day, kept from the last computation, and R plus the activities.
    double restingRate = 0;
    double expenditure = 0;
    Display display;
    bool used = false;
};

struct PerKgInputs {
    using Sex = AgeGroups::Sex;
    QString weight = QStringLiteral("70");
    QString age = QStringLiteral("55");
    Sex sex = Sex::Female;
    // The daily norm shown and edited: 87 cells.
    QStringList gridRow = NormToolGrid::emptyRow();
    // The `Nr` and name of the per-kg norm chosen last.
    std::optional<int> chosenNumber;
    QString chosenName;
    // Set when the inputs do not give a norm (shown in the window, no box:
    // the computation runs at every key).
    QString problem;
    bool used = false;
};

struct NormToolInputs {
    PersonalNormInputs personal;
    OwnEnergyNormInputs own;
    HarrisInputs harris;
    ActivityInputs activities;
    PerKgInputs perKg;
    KetogenicInputs ketogenic;
    // The proposed norm the own-norm, per-kg and ketogenic tools fill in
    // (zero at start). Its amino acids and extra fields are never written by
    // any tool, so they stay 0.
    NutrientValues ownNormValues{};
};
