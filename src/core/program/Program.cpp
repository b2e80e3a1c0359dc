#include "program/Program.h"

#include "base/Dialogs.h"
#include "catalogue/CatalogueLoader.h"
#include "catalogue/FoodListLine.h"
#include "catalogue/SearchSettingsFile.h"
#include "lang/LanguageText.h"
#include "norms/ActivityTable.h"
#include "norms/NormTable.h"
#include "norms/NormTools.h"
#include "program/ProgramNormHost.h"
#include "program/ProgramRecipeWork.h"
#include "recipes/MealAdding.h"
#include "registration/MealEditor.h"
#include "surveys/DietSurvey.h"
#include "text/TextFile.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

Program::Program(const QString& folder, Dialogs& dialogs, QObject* parent)
    : QObject(parent), m_folder(folder), m_dialogs(dialogs), m_registration(std::make_unique<Registration>()),
      m_totals(std::make_unique<MealTotals>()),
      m_mealEditor(std::make_unique<MealEditor>(
          MealEditor::Host{[this]() -> Registration& { return registration(); }, [this] { recalculateAll(); },
                           m_dialogs, m_tables, m_language, m_settings, [this] { emit mealGridRefresh(); },
                           [this] { emit searchFocusRequested(); },
                           [this](int row, int column) { emit gridFocusRequested(row, column); },
                           [this](int day) { emit currentDayChanging(day); }})),
      m_normHost(std::make_unique<ProgramNormHost>(*this)),
      m_normTools(std::make_unique<NormTools>(*m_normHost, m_toolSideFiles)),
      m_dietSurvey(std::make_unique<DietSurvey>(DietSurvey::Services{
          m_dialogs, m_nutrients, m_selection, norm, [this] { return registrationFolder(); },
          QDir(folder).filePath(u"velkora.cfg"_s)}))
{
    m_search.setLanguage(&m_language);
    resetState();
}

Program::~Program() = default;

QString Program::currentMealName() const
{
    return m_mealEditor->currentMealName();
}

void Program::onRefresh(QObject* context, std::function<void(Refresh)> step)
{
    connect(this, &Program::totalsWindowsRefresh, context, [step] { step(Refresh::TotalsWindows); });
    connect(this, &Program::chartsRefresh, context, [step] { step(Refresh::Charts); });
    connect(this, &Program::toolWindowsRefresh, context, [step] { step(Refresh::ToolWindows); });
    connect(this, &Program::catalogueChanged, context, [step] { step(Refresh::CatalogueChanged); });
}

QString Program::filePath(const QString& fileName) const
{
    return QDir(m_folder).filePath(fileName);
}

QString Program::registrationFolder() const
{
    return QDir::cleanPath(QDir(m_folder).filePath(m_settings.initialFolder));
}

void Program::resetState()
{
    m_startUpInProgress = true;
    rightClickHintPending = true;
    numbersWindowActive = true;
    energyCircleWindowActive = false;
    missingValuesView = false;
    dayCurveNutrient = DefaultDayCurveNutrient;
    alcoholFactor = DefaultAlcoholFactor;
    norm = Norm();
}

bool Program::startUp()
{
    resetState();
    m_settings = StartupSettings::read(m_folder);
    if (!loadCatalogue())
        return false;
    norm = Norm();
    readUserLists();
    // The name search's everyday words and "Enkla livsmedel först".
    m_search.synonyms().read(filePath(QString::fromLatin1(SynonymList::FileName)));
    m_filters.simpleFirst =
        SearchSettingsFile::readSimpleFirst(filePath(QString::fromLatin1(SearchSettingsFile::FileName)));
    if (!loadNutrientNames())
        return false;
    m_normTools->readActivityTable(filePath(QString::fromLatin1(ActivityTable::FileName)));
    startNewCalculation();
    settleNormEdition();
    // The norm window's creation: the standard norm, row 18.
    NormTable::chooseStartUpNorm(m_tables, m_settings.normEdition, norm);
    // The nutrient-selection window's creation: a missing file leaves nothing selected.
    m_selection.load(QDir(registrationFolder()).filePath(u"nvval.txt"_s));
    reportLeftOutRecords();
    // The settings window's creation: defaults, then "velkora.para" when it exists.
    m_instSettings.setDefaults();
    m_instSettings.splitIntoMeals = true;
    m_registration->wholeDay = false;
    if (m_instSettings.read(filePath(QString::fromLatin1(InstSettings::FileName))))
        m_instSettings.apply();
    recalculateAll();
    return true;
}

bool Program::loadCatalogue()
{
    const QString db = filePath(QString::fromLatin1(TableStore::DatabaseFileName));
    if (!QFileInfo::exists(db)) {
        m_dialogs.message(u"Databasen %1 saknas. Programmet kan inte starta utan livsmedelstabellerna."_s.arg(
            QDir::toNativeSeparators(db)));
        return false;
    }
    if (!m_tables.open(db)) {
        m_dialogs.message(
            u"Databasen %1 kan inte öppnas: %2"_s.arg(QDir::toNativeSeparators(db), m_tables.error()));
        return false;
    }
    if (!m_tables.hasTable(u"livtab100"_s)) {
        m_dialogs.message(
            u"Tabellen livtab100 saknas i databasen %1. Programmet kan inte starta utan den."_s.arg(
                QDir::toNativeSeparators(db)));
        return false;
    }
    CatalogueLoader::loadNational(m_tables, m_catalogue, m_groups);
    CatalogueLoader::loadManufacturers(m_tables, m_catalogue);
    CatalogueLoader::loadOwn(m_tables, m_catalogue);
    CatalogueLoader::loadRecipes(m_tables, m_catalogue);
    return true;
}

void Program::reportLeftOutRecords()
{
    static const std::array<std::pair<CatalogueSectionId, const char16_t*>, 5> names = {{
        {CatalogueSectionId::National, u"livtab100"},
        {CatalogueSectionId::Manufacturers, u"fabrikant"},
        {CatalogueSectionId::Own, u"egna"},
        {CatalogueSectionId::OwnRecipes, u"recept"},
        {CatalogueSectionId::GeneralRecipes, u"recept2"},
    }};
    QStringList parts;
    for (const auto& [id, table] : names) {
        const CatalogueSection& s = m_catalogue.section(id);
        if (s.leftOut() > 0)
            parts.append(u"%1: %2 poster av %3 fick inte plats (högst %4)"_s.arg(QString::fromUtf16(table))
                             .arg(s.leftOut())
                             .arg(s.count() + s.leftOut())
                             .arg(s.capacity()));
    }
    if (!parts.isEmpty())
        m_dialogs.message(u"Alla poster kunde inte läsas in i livsmedelslistan.\n"_s + parts.join(u'\n'));
}

bool Program::loadNutrientNames()
{
    const QString path = filePath(u"nvnamn.txt"_s);
    const std::optional<QByteArray> bytes = TextFile::readBytes(path);
    if (!bytes) {
        m_dialogs.message(
            u"Namnfilen nvnamn.txt saknas i programmappen %1."_s.arg(QDir::toNativeSeparators(m_folder)));
        return false;
    }
    std::optional<NutrientList> list = NutrientList::parse(*bytes);
    if (!list) {
        m_dialogs.message(u"Fel i namnfilen nvnamn.txt"_s);
        return false;
    }
    m_nutrients = *list;
    return true;
}

void Program::startNewCalculation()
{
    clearRegistration();
}

void Program::clearRegistration()
{
    m_registration->startFresh();
    if (!m_startUpInProgress)
        m_recipeState.recipe = RecipeUnderWork();
    // A norm some tool computed belongs to the person it was computed for.
    if (m_toolSideFiles.byNormKind(norm.kind))
        NormTable::chooseStartUpNorm(m_tables, normEdition(), norm);
}

bool Program::newCalculation()
{
    if (m_registration->modified) {
        switch (m_dialogs.askYesNoCancel(
            languageText(m_language, u"Vill du spara denna beräkning innan en ny startas?"_s))) {
        case Dialogs::Answer::Cancel:
            return false;
        case Dialogs::Answer::Yes:
            // Nothing is thrown away unless it was saved.
            if (!onSaveRegistration || !onSaveRegistration())
                return false;
            break;
        case Dialogs::Answer::No:
            break;
        }
    }
    clearRegistration();
    recalculateAll();
    return true;
}

void Program::recalculateAll()
{
    Registration& reg = *m_registration;
    CalculationInputs in;
    if (reg.wholeDay) {
        reg.currentMeal = 0;
        in.mealShare.fill(0);
        in.mealShare[0] = 1;
    } else {
        for (int m = 0; m < Registration::Meals; ++m)
            in.mealShare[std::size_t(m)] = m_instSettings.mealShare(m);
    }
    in.norm = norm.active;
    in.alcoholFactor = float(alcoholFactor);
    for (int i = 0; i < Nutrient::Count; ++i)
        in.selected[std::size_t(i)] = m_selection.isSelected(Nutrient::numberOfIndex(i));
    m_totals->recalculate(reg, in);

    emit mealGridRefresh();
    emit totalsWindowsRefresh();
    emit chartsRefresh();
    emit titleRefresh();
    emit toolWindowsRefresh();
    emit selectorsRefresh();
}

bool Program::addTypedCode(const QString& text)
{
    return m_mealEditor->addTypedCode(text);
}

bool Program::addTextRow(const QString& text)
{
    return m_mealEditor->addTextRow(text);
}

void Program::enterInSearchBox()
{
    // Enter decides what the box's text does now; the delayed search of
    // letters typed in the grid must not run after it.
    m_search.cancelTypeAhead();
    const QString text = m_search.searchText();
    if (text.contains(u':')) {
        addTextRow(text);
        return;
    }
    if (text.size() <= 1) {
        m_dialogs.message(languageText(m_language, FoodSearch::tooFewCharactersMessage()));
        return;
    }
    if (addTypedCode(text))
        return;
    m_search.searchAndFocus(text);
}

namespace
{

MealAdding::Context addingContext(Program& program)
{
    return MealAdding::Context{
        recipeWork(program),
        program.dietSurvey(),
        [&program] { program.clearRegistration(); },
        [&program](const QString& name, const QString& line, int meal) {
            program.recordFoodAdded(name, line, meal);
        },
        [&program] {
            if (program.rightClickHintPending) {
                program.rightClickHintPending = false;
                emit program.hintRequested(u"Högerklick på livsmedlet visar olika enheter"_s);
            }
        },
        [&program](int row, int column) { emit program.gridFocusRequested(row, column); }};
}

} // namespace

bool Program::addCatalogueItemToMeal(const QString& foodListLine, int row, bool insert)
{
    return MealAdding::AddCatalogueItemToMeal(addingContext(*this), foodListLine, row, insert);
}

bool Program::loadRecipe(const QString& code)
{
    return MealAdding::LoadRecipe(addingContext(*this), code);
}

void Program::applySettings()
{
    m_instSettings.apply();
    recalculateAll();
}

bool Program::applyAndSaveSettings()
{
    applySettings();
    const QString path = filePath(QString::fromLatin1(InstSettings::FileName));
    if (!m_instSettings.write(path)) {
        m_dialogs.message(u"Filen %1 kan inte skrivas."_s.arg(QDir::toNativeSeparators(path)));
        return false;
    }
    return true;
}

void Program::setSplitIntoMeals(bool split)
{
    m_instSettings.splitIntoMeals = split;
    m_registration->wholeDay = !split;
    recalculateAll();
}

void Program::clearOldNameSearches()
{
    if (m_dialogs.askYesNo(u"Vill du radera alla gamla namnsökningar?"_s) != Dialogs::Answer::Yes)
        return;
    m_lists.smartSearch.clear();
    m_dialogs.message(u"Gamla namnökningar raderade"_s);
}

void Program::completeStartUp()
{
    m_startUpInProgress = false;
    m_filters.swedish = true;
    m_filters.norwegian = false;
    m_filters.danish = false;
    switch (m_settings.countryCode.unicode()) {
    case u'N':
        m_filters.swedish = false;
        m_filters.norwegian = true;
        break;
    case u'D':
        m_filters.swedish = false;
        m_filters.danish = true;
        break;
    default:
        break;
    }
    m_searchBoxText = m_settings.countryCode == u'E' ? u"Find"_s : u"Sök"_s;
    emit statusChanged(u"%1 livsmedel i livsmedelslistan"_s.arg(m_catalogue.totalCount()));
    m_search.rebuildGroups();
    m_search.setSearchText(m_searchBoxText);
    m_search.startUpSearch();
}

bool Program::shutDown()
{
    if (m_registration->modified) {
        const Dialogs::Answer a = m_dialogs.askYesNoCancel(
            languageText(m_language, u"Vill du spara denna beräkning innan en ny startas?"_s));
        if (a == Dialogs::Answer::Cancel)
            return false;
        // A registration the user wants kept is never dropped: without a
        // successful save the program stays open.
        if (a == Dialogs::Answer::Yes && (!onSaveRegistration || !onSaveRegistration()))
            return false;
    }
    writeUserLists();
    // The tables close with the program state, after the windows that keep
    // prepared lookups on them are gone.
    return true;
}

int Program::loadCommercialSection()
{
    // The count read so far, in steps that keep the status line moving
    // without repainting it for every record.
    int shown = 0;
    const int n = CatalogueLoader::loadCommercial(m_tables, m_catalogue, [this, &shown](int read) {
        if (read - shown >= 500) {
            shown = read;
            m_dialogs.status(u"%1 products. Wait!!!"_s.arg(read));
        }
    });
    m_dialogs.status(
        u"%1 products. Wait!!!"_s.arg(m_catalogue.section(CatalogueSectionId::Commercial).count()));
    m_dialogs.status(QString());
    emit catalogueChanged();
    return n;
}

void Program::readUserLists()
{
    m_lists.read(m_folder);
    // The list starts as the recent foods until the first search replaces it.
    m_search.showRecentFoods();
}

void Program::writeUserLists()
{
    // A list that cannot be written must not keep the program from closing.
    m_lists.write(m_folder);
}

void Program::recordFoodAdded(const QString& name, const QString& foodListLine, int meal)
{
    m_lists.noteFoodAdded(name, foodListLine, meal);
    const QString code = FoodListLine::codeOf(foodListLine);
    if (m_filters.smart && !code.contains(u"recept"_s))
        m_lists.smartSearch.remember(upperForSearch(m_search.searchText()), code);
}
