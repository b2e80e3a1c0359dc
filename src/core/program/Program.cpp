#include "program/Program.h"

#include "catalogue/CatalogueLoader.h"
#include "catalogue/FoodListLine.h"
#include "program/Dialogs.h"
#include "text/TextFile.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

Program::Program(const QString& folder, Dialogs& dialogs, QObject* parent)
    : QObject(parent), m_folder(folder), m_dialogs(dialogs)
{
    resetState();
}

Program::~Program() = default;

QString Program::filePath(const QString& fileName) const { return QDir(m_folder).filePath(fileName); }

void Program::resetState()
{
    m_startUpInProgress = true;
    rightClickHintPending = true;
    numbersWindowActive = true;
    energyCircleWindowActive = false;
    missingValuesView = false;
    dayCurveNutrient = DefaultDayCurveNutrient;
    alcoholFactor = DefaultAlcoholFactor;
    currentFile.clear();
    mealClipboardFilled = false;
    dayIncluded.fill(true);
    normActive.fill(100.0f);
}

bool Program::startUp()
{
    resetState();
    m_settings = StartupSettings::read(m_folder);
    if (!loadCatalogue())
        return false;
    normActive.fill(100.0f);
    readUserLists();
    if (!loadNutrientNames())
        return false;
    startNewCalculation();
    reportLeftOutRecords();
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
        m_dialogs.message(u"Databasen %1 kan inte öppnas: %2"_s.arg(QDir::toNativeSeparators(db), m_tables.error()));
        return false;
    }
    if (!m_tables.hasTable(u"livtab100"_s)) {
        m_dialogs.message(u"Tabellen livtab100 saknas i databasen %1. Programmet kan inte starta utan den."_s.arg(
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
        m_dialogs.message(u"Namnfilen nvnamn.txt saknas i programmappen %1."_s.arg(QDir::toNativeSeparators(m_folder)));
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
    registrationModified = false;
    currentFile.clear();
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
    if (registrationModified) {
        const Dialogs::Answer a = m_dialogs.askYesNoCancel(u"Vill du spara denna beräkning innan en ny startas?"_s);
        if (a == Dialogs::Answer::Cancel)
            return false;
    }
    writeUserLists();
    m_tables.close();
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
    m_dialogs.status(u"%1 products. Wait!!!"_s.arg(m_catalogue.section(CatalogueSectionId::Commercial).count()));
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
