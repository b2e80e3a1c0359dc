#include "program/Program.h"

#include "base/Dialogs.h"
#include "lang/LanguageText.h"
#include "norms/NormEdition.h"

#include <QDir>

using namespace Qt::StringLiterals;

void Program::settleNormEdition()
{
    if (!m_tables.hasTable(NormEditions::tableName(m_settings.normEdition)))
        m_settings.normEdition = NormEdition::Nnr2012;
    if (m_settings.normEditionNamed || !m_tables.hasTable(NormEditions::tableName(NormEditions::Newest)))
        return;
    // A folder made before NNR 2023 shipped keeps the norms it was used with
    // (a dietitian's running comparisons must not change under them); it is
    // told once that the newer edition is there and where to choose it.
    m_dialogs.message(languageText(
        m_language, u"NyNormtabell"_s,
        u"Nordiska näringsrekommendationer 2023 (NNR 2023) finns nu i programmet. Livsmedelsverket har "
        "antagit dem som Sveriges officiella näringsrekommendationer. Programmet använder NNR 2012 tills "
        "du väljer NNR 2023 under Arkiv/Inställningar, Normtabell."_s));
    m_settings.normEditionNamed = true;
    // Stored, so the message comes once; a file that cannot be written brings it again next time.
    StartupSettings::writeNormEdition(m_folder, m_settings.normEdition);
}

bool Program::setNormEdition(NormEdition edition)
{
    if (edition == m_settings.normEdition && m_settings.normEditionNamed)
        return true;
    if (!m_tables.hasTable(NormEditions::tableName(edition))) {
        m_dialogs.message(languageText(m_language, u"Normtabellen %1 finns inte i databasen."_s)
                              .arg(NormEditions::label(edition)));
        return false;
    }
    QString reason;
    if (!StartupSettings::writeNormEdition(m_folder, edition, &reason)) {
        m_dialogs.message(languageText(m_language, u"Filen %1 kan inte skrivas."_s)
                              .arg(QDir::toNativeSeparators(filePath(u"velkora.cfg"_s))));
        return false;
    }
    m_settings.normEdition = edition;
    m_settings.normEditionNamed = true;
    emit normEditionChanged();
    return true;
}
