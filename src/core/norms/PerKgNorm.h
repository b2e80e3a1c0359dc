#pragma once

#include "catalogue/Nutrients.h"
#include "norms/AgeGroups.h"
#include "norms/NormToolInputs.h"

#include <QString>
#include <QStringList>
#include <optional>

class NormToolHost;
class TableStore;

// "Normer per kg kroppsvikt": norms of the table `normkroppsvikt` given per
// kg body weight, turned into a daily norm for a weight, age and sex
// (nutrients without a per-kg value come from the standard norm of the age
// group) and activated as the program's norm.
class PerKgNorm
{
public:
    using Sex = AgeGroups::Sex;
    static inline const QString Table = QStringLiteral("normkroppsvikt");
    // A per-kg value at or below this counts as missing.
    static constexpr double MissingBelow = 0.00001;

    using Inputs = PerKgInputs;

    explicit PerKgNorm(NormToolHost& host) : m_host(host) {}

    // Weight, age, sex, the daily norm shown (87 cells), the per-kg norm
    // chosen and what keeps it from being a norm, kept with the registration.
    Inputs& inputs();
    const Inputs& inputs() const;

    // Energy per kg of every row: kJ = 17 × protein + 37 × fat + 17 ×
    // carbohydrate, kcal = kJ × 0.239, both stored whole. False when the table
    // could not be written.
    static bool computePerKgEnergy(TableStore& store);

    // The daily norm of the chosen per-kg row (a double-click chooses `number`;
    // a change of weight, age or sex recomputes the last choice).
    void choose(std::optional<int> number = std::nullopt);
    // "Aktivera norm": the grid row becomes the norm. False, with a message,
    // when no per-kg norm was chosen (nor read with the registration) or the
    // age or weight does not allow a norm.
    bool activate();
    // "Aktivera vald norm." or "Aktivera norm: " + the chosen norm's name.
    QString activateCaption() const;

    // Behind the table word: may the table be edited?
    bool unlock();

    // The ".kropp" side file.
    QStringList save() const;
    bool load(const QStringList& lines);

    static QString basisText();

private:
    // The norm row of the age group; nothing, with `problem` set, when the
    // age or the weight (returned in `weightKg`) does not allow a norm.
    std::optional<int> checkInputs(double& weightKg);

    NormToolHost& m_host;
};
