#include "program/ProgramNormHost.h"

#include "lang/LanguageText.h"
#include "program/Program.h"

Dialogs& ProgramNormHost::dialogs()
{
    return m_program.dialogs();
}

QString ProgramNormHost::text(const QString& swedish) const
{
    return languageText(m_program.language(), swedish);
}

TableStore& ProgramNormHost::tables()
{
    return m_program.tables();
}

const NutrientList& ProgramNormHost::nutrients() const
{
    return m_program.nutrients();
}

InstSettings& ProgramNormHost::energySettings()
{
    return m_program.instSettings();
}

QString ProgramNormHost::tableWord() const
{
    return m_program.settings().tableWord;
}

QString ProgramNormHost::registrationFolder() const
{
    return m_program.registrationFolder();
}

const Norm& ProgramNormHost::norm() const
{
    return m_program.norm;
}

NormToolInputs& ProgramNormHost::inputs()
{
    return m_program.registrationFile().toolInputs;
}

void ProgramNormHost::applyNorm(const Norm& norm)
{
    m_program.norm = norm;
    m_program.recalculateAll();
}

void ProgramNormHost::markRegistrationChanged()
{
    m_program.registration().modified = true;
}

void ProgramNormHost::recalculate()
{
    m_program.recalculateAll();
}

double ProgramNormHost::energyEatenToday(bool kj) const
{
    const auto& day = m_program.totals().daySum[std::size_t(m_program.registration().currentDay)];
    return kj ? day[Nutrient::EnergyKj] : day[Nutrient::EnergyKcal];
}

NormEdition ProgramNormHost::normEdition() const
{
    return m_program.normEdition();
}
