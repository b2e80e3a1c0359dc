#pragma once

#include <QStringList>

// The sources of the shipped tables, shown in the loading and about windows.
// The food table's licence (CC BY 4.0) asks for its attribution line wherever
// the data is shown.
namespace DataSources
{

inline QStringList lines()
{
    return {
        QStringLiteral("Livsmedelsverkets livsmedelsdatabas version 2025-10-29"),
        QStringLiteral("Äldre utgåva: Livsmedelsverkets livsmedelsdatabas version 2022-05-24"),
        QStringLiteral("Normer: Nordiska näringsrekommendationer 2012 (NNR 2012)"),
        QStringLiteral("Mått och vikter: Fineli, Institutet för hälsa och välfärd (THL), version 20.0, "
                       "licens CC BY 4.0."),
        QStringLiteral(
            "Urval, koppling till Livsmedelsverkets livsmedelsnummer och i tre fall omräkning till ätlig "
            "del har gjorts av oss."),
    };
}

inline QString licence()
{
    return QStringLiteral("Livsmedelsdata: Creative Commons Erkännande 4.0 (CC BY 4.0)");
}

} // namespace DataSources
