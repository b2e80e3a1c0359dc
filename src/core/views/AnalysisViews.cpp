#include "views/AnalysisViews.h"

#include "base/Dialogs.h"
#include "text/TextFile.h"
#include "views/FoodEnergy.h"
#include "views/ViewSource.h"

#include <QDir>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

AnalysisViews::AnalysisViews(ViewSource& program, QObject* parent) : QObject(parent), m_program(program)
{
    desktopFolder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    reloadFoodGroupMapping();
    m_program.onRefresh(this, [this](ViewSource::Refresh step) {
        switch (step) {
        case ViewSource::Refresh::TotalsWindows:
            onTotalsWindows();
            break;
        case ViewSource::Refresh::Charts:
            onCharts();
            break;
        case ViewSource::Refresh::ToolWindows:
            onToolWindows();
            break;
        case ViewSource::Refresh::CatalogueChanged:
            // Table editing can change a national food's group.
            m_classifier.rebuild(m_program.tables(), m_groupMapping);
            break;
        }
    });
}

void AnalysisViews::reloadFoodGroupMapping()
{
    const QString path = m_program.filePath(QString::fromLatin1(FoodGroups::FileName));
    // Without the file every food counts as "okänt".
    m_groupMapping = FoodGroups::Mapping::read(path).value_or(FoodGroups::Mapping());
    m_classifier.rebuild(m_program.tables(), m_groupMapping);
}

void AnalysisViews::onTotalsWindows()
{
    if (m_program.rowNutrientsFollow())
        refreshRowNutrients();
    if (m_perKgActive)
        refreshPerKg();
    refreshMealPer100g();
}

void AnalysisViews::onCharts()
{
    if (m_program.energyCircleFollows())
        refreshFoodEnergyCircle();
    refreshFatView();
    if (!m_program.startUpInProgress())
        refreshFoodGroups();
}

void AnalysisViews::onToolWindows()
{
    refreshSalt();
    refreshNutrientSources();
}

// --- row nutrients, per kg, per 100 g ---------------------------------------

void AnalysisViews::openRowNutrients()
{
    m_program.rowNutrientsFollow() = true;
    m_program.recalculateAll();
}

void AnalysisViews::refreshRowNutrients()
{
    m_rowNutrients = RowViews::rowNutrients(m_program);
    emit rowNutrientsRefreshed();
}

void AnalysisViews::openPerKg()
{
    m_perKgActive = true;
    m_program.recalculateAll();
}

void AnalysisViews::setBodyWeightText(const QString& text)
{
    m_bodyWeight = text;
    m_program.recalculateAll();
}

void AnalysisViews::refreshPerKg()
{
    m_perKg = RowViews::perKg(m_program, m_bodyWeight);
    emit perKgRefreshed();
}

void AnalysisViews::openMealPer100g()
{
    m_program.recalculateAll();
}

void AnalysisViews::setCorrectedWeightText(const QString& text)
{
    m_correctedWeight = text;
    m_program.recalculateAll();
}

void AnalysisViews::refreshMealPer100g()
{
    m_per100g = RowViews::mealPer100g(m_program, m_correctedWeight);
    emit mealPer100gRefreshed();
}

bool AnalysisViews::exportMealPer100g()
{
    Dialogs& dialogs = m_program.dialogs();
    const std::optional<QString> heading =
        dialogs.input(u"Utskrift"_s, u"Ange en utskriftsrubrik"_s, QString(), false);
    if (!heading)
        return false;
    const QString path = m_program.filePath(u"per100gram.txt"_s);
    if (!TextFile::writeLines(
            path, RowViews::mealPer100gFileLines(m_program, *heading, m_per100g, m_correctedWeight))) {
        dialogs.message(u"Filen %1 kan inte skrivas."_s.arg(QDir::toNativeSeparators(path)));
        return false;
    }
    dialogs.message(u"Utskriften finns i filen per100gram.txt. Filen ligger i programmets mapp %1. "
                    u"Filen kan läsas av t.ex. Anteckningar eller Word."_s.arg(
                        QDir::toNativeSeparators(m_program.folder())));
    return true;
}

// --- energy circle -----------------------------------------------------------

void AnalysisViews::openEnergyCircle()
{
    m_program.energyCircleFollows() = true;
    refreshFoodEnergyCircle();
}

void AnalysisViews::refreshFoodEnergyCircle()
{
    const Registration& reg = m_program.registration();
    m_circle.clear();
    m_circleTitle.clear();
    if (reg.currentRow >= Registration::FirstRow && reg.currentRow <= Registration::LastRow) {
        const MealRow& row = reg.current(reg.currentRow);
        if (row.inUse() && !row.isTextRow()) {
            m_circleTitle = row.name.toString();
            m_circle =
                FoodEnergy::slices(FoodEnergy::shares(row.nutrients, float(m_program.alcoholEnergy())));
        }
    }
    emit energyCircleRefreshed();
}

// --- fat, food groups ---------------------------------------------------------

void AnalysisViews::setFatDisplay(FatComposition::Display display)
{
    m_fatDisplay = display;
    refreshFatView();
}

void AnalysisViews::refreshFatView()
{
    m_fat = FatComposition::build(FatComposition::figures(m_program), m_fatDisplay, &m_program.language());
    emit fatRefreshed();
}

void AnalysisViews::setFoodGroupLevel(FoodGroups::Level level)
{
    m_groupLevel = level;
    m_groupBars = FoodGroups::bars(m_program, m_groupSums, m_groupLevel, m_groupMapping);
    emit foodGroupsRefreshed();
}

void AnalysisViews::refreshFoodGroups()
{
    m_groupSums = FoodGroups::sumsPerDay(m_program, m_classifier);
    m_groupBars = FoodGroups::bars(m_program, m_groupSums, m_groupLevel, m_groupMapping);
    emit foodGroupsRefreshed();
}

QString AnalysisViews::foodGroupsButtonCaption() const
{
    return rawFoodsOnly ? u"Livsmedelsgrupper *"_s : u"Livsmedelsgrupper"_s;
}

// --- salt, sources --------------------------------------------------------------

void AnalysisViews::refreshSalt()
{
    m_salt = SaltView::build(m_program);
    emit saltRefreshed();
}

void AnalysisViews::setSourcesMeasure(int item)
{
    m_sourcesMeasure = item;
    refreshNutrientSources();
}

void AnalysisViews::setSourcesDays(NutrientSources::Days days)
{
    m_sourcesDays = days;
    refreshNutrientSources();
}

void AnalysisViews::refreshNutrientSources()
{
    m_sources = NutrientSources::build(m_program, m_sourcesMeasure, m_sourcesDays);
    emit sourcesRefreshed();
}

// --- top list, food nutrient view ------------------------------------------------

void AnalysisViews::openTopList()
{
    m_topTables.records(m_program.tables(), TopList::tableOf(m_topSource));
}

void AnalysisViews::buildTopList(TopList::Source source, int nutrientItem)
{
    m_topSource = source;
    // Nothing happens without a chosen nutrient.
    if (TopList::nutrientOfItem(nutrientItem) < 0)
        return;
    m_topNutrient = nutrientItem;
    m_topList = TopList::build(m_program, source, nutrientItem, m_topTables);
    emit topListRefreshed();
}

bool AnalysisViews::writeTopList()
{
    Dialogs& dialogs = m_program.dialogs();
    const std::optional<QString> answer =
        dialogs.input(u"Utskrift"_s, u"Hur många rader vill du skriva ut?"_s, u"9999=alla"_s, false);
    if (!answer)
        return false;
    bool whole = false;
    const int count = answer->trimmed().toInt(&whole);
    if (!whole)
        return false;
    const int n = TopList::nutrientOfItem(m_topNutrient);
    const QString name = n < 0 ? QString() : m_program.nutrients().byIndex(n).label;
    QString folder = desktopFolder;
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = m_program.registrationFolder();
    const QString path = QDir(folder).filePath(QString::fromLatin1(TopList::FileName));
    if (!TextFile::writeLines(path, TopList::fileLines(name, m_topList.lines, count))) {
        dialogs.message(u"Filen %1 kan inte skrivas."_s.arg(QDir::toNativeSeparators(path)));
        return false;
    }
    dialogs.message(
        u"Utskriften finns i filen Naringstoppen.txt i mappen %1, du kan läsa den med t.ex. Word"_s.arg(
            QDir::toNativeSeparators(folder)));
    return true;
}

bool AnalysisViews::showFoodNutrients(const QString& code)
{
    if (!foodView.show(m_program, code))
        return false;
    emit foodNutrientsShown();
    return true;
}
