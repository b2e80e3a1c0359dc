#pragma once

#include "catalogue/NutrientList.h"
#include "catalogue/NutrientSelection.h"
#include "catalogue/SearchFilters.h"
#include "files/RegistrationFileState.h"
#include "lang/LanguageState.h"
#include "norms/Norm.h"
#include "registration/MealTotals.h"
#include "registration/Registration.h"
#include "registration/ViewMode.h"
#include "settings/InstSettings.h"
#include "settings/StartupSettings.h"
#include "tables/TableStore.h"

#include <QString>
#include <functional>

class Dialogs;
class QObject;

// What the views of a registration read, and the little they ask back: the
// registration open now and its totals, the norm they are compared with, the
// nutrients' names and the user's choice of them, the food tables, the
// language, the dialogs, and a new recalculation when a view's own input
// changes. The program implements it as the composition root; a view sees
// nothing else of it, so no view can reach state that is not its business.
class ViewSource
{
public:
    // The steps at the end of a recalculation that views follow, in this
    // order, and a change of the food tables.
    enum class Refresh { TotalsWindows, Charts, ToolWindows, CatalogueChanged };

    virtual ~ViewSource() = default;

    // The registration open now: a new registration replaces the object, so
    // views ask for it each time rather than keeping it.
    virtual const Registration& registration() const = 0;
    virtual Registration& registration() = 0;
    virtual const MealTotals& totals() const = 0;
    virtual const RegistrationFileState& registrationFile() const = 0;
    virtual QString currentMealName() const = 0;
    virtual const Norm& currentNorm() const = 0;
    virtual ViewMode currentViewMode() const = 0;
    // kJ per 100 g of alcohol.
    virtual int alcoholEnergy() const = 0;

    virtual const NutrientList& nutrients() const = 0;
    virtual const NutrientSelection& selection() const = 0;
    virtual const TableStore& tables() const = 0;
    virtual const SearchFilters& filters() const = 0;
    virtual const LanguageState& language() const = 0;
    virtual const StartupSettings& settings() const = 0;
    virtual const InstSettings& instSettings() const = 0;
    virtual Dialogs& dialogs() const = 0;

    // The program folder, a file in it, and where registrations are kept.
    virtual QString folder() const = 0;
    virtual QString filePath(const QString& fileName) const = 0;
    virtual QString registrationFolder() const = 0;
    virtual bool startUpInProgress() const = 0;

    // Whether the row-nutrient table and the food's energy circle follow
    // every recalculation (kept with the program: a new start resets them).
    virtual bool& rowNutrientsFollow() = 0;
    virtual bool& energyCircleFollows() = 0;

    virtual void recalculateAll() = 0;
    // Calls `step` at each refresh step until `context` is destroyed.
    virtual void onRefresh(QObject* context, std::function<void(Refresh)> step) = 0;
};
