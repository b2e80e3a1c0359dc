#pragma once

#include "norms/NormToolHost.h"

class Program;

// The program as the norm tools see it: the narrow services they use, the
// inputs of the registration open now, and the one place where a computed
// norm becomes the program's norm.
class ProgramNormHost final : public NormToolHost
{
public:
    explicit ProgramNormHost(Program& program) : m_program(program) {}

    Dialogs& dialogs() override;
    QString text(const QString& swedish) const override;
    TableStore& tables() override;
    NormEdition normEdition() const override;
    const NutrientList& nutrients() const override;
    InstSettings& energySettings() override;
    QString tableWord() const override;
    QString registrationFolder() const override;
    const Norm& norm() const override;
    NormToolInputs& inputs() override;
    void applyNorm(const Norm& norm) override;
    void markRegistrationChanged() override;
    void recalculate() override;
    double energyEatenToday(bool kj) const override;

private:
    Program& m_program;
};
