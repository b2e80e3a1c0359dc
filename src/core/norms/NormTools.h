#pragma once

#include "diabetes/Ketogenic.h"
#include "norms/Activities.h"
#include "norms/HarrisBenedict.h"
#include "norms/OwnEnergyNorm.h"
#include "norms/PerKgNorm.h"
#include "norms/PersonalNorm.h"

class NormToolHost;
class ToolSideFiles;

// The tools that compute a norm for one person, and their side files in the
// program's registry: saving a registration whose norm a tool produced
// writes that registration's inputs of the tool beside it, and opening it
// gives them back.
//
// The tools keep no person of their own: their inputs live in the
// registration open now (`NormToolHost::inputs()`), so a new registration
// starts every tool fresh and no client's data reaches another's files.
class NormTools
{
public:
    NormTools(NormToolHost& host, ToolSideFiles& sideFiles);
    ~NormTools();
    NormTools(const NormTools&) = delete;
    NormTools& operator=(const NormTools&) = delete;

    PersonalNorm personal;
    OwnEnergyNorm own;
    HarrisBenedict harris;
    Activities activities;
    PerKgNorm perKg;
    Ketogenic ketogenic;

    // Reads the activity table ("aktiv.txt" at `path`) into the activity picker.
    void readActivityTable(const QString& path);

private:
    void registerSideFiles();

    NormToolHost& m_host;
    ToolSideFiles& m_sideFiles;
};
