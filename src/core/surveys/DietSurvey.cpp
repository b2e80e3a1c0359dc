#include "surveys/DietSurvey.h"

#include "base/Dialogs.h"
#include "catalogue/FoodRecord.h"
#include "catalogue/NutrientList.h"
#include "catalogue/NutrientSelection.h"
#include "norms/Norm.h"
#include "registration/UnitWeightList.h"
#include "surveys/SurveyFiles.h"
#include "surveys/SurveyMenuSetting.h"
#include "text/NumberFormat.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace
{

QString withSuffix(const QString& name, const QString& suffix)
{
    return name.endsWith(suffix, Qt::CaseInsensitive) ? name : name + suffix;
}

// The nutrients a file's titles name, in column order; nothing when a title
// names no nutrient (a file from another language or a hand-made table).
std::optional<std::vector<int>> nutrientsOfTitles(const QStringList& titles, const NutrientList& names)
{
    std::vector<int> out;
    for (int k = 0; k < SurveyTable::MaxNutrients; ++k) {
        const int column = SurveyTable::FirstAmount + k;
        const QString title = column < titles.size() ? titles[column].trimmed() : QString();
        if (title.isEmpty())
            break;
        int found = -1;
        for (int i = 0; i < Nutrient::Count && found < 0; ++i)
            if (names.byIndex(i).shortName.trimmed() == title)
                found = i;
        if (found < 0)
            return std::nullopt;
        out.push_back(found);
    }
    return out;
}

} // namespace

DietSurvey::DietSurvey(Services services, QObject* parent) : QObject(parent), m_services(std::move(services))
{
}

QString DietSurvey::fullMessage()
{
    return u"Kostregistreringen är full: alla %1 rader används. Spara den och fortsätt i en ny registrering."_s
        .arg(SurveyTable::LastRow);
}

QStringList DietSurvey::compilationTitles() const
{
    QStringList t = {u"Id"_s, u"Dagnr"_s, u"Dag Id"_s, u"Måltid"_s, u"Gram"_s, u"Livsmedel"_s, u"Livskod"_s};
    for (int k = 0; k < m_table.nutrientCount(); ++k)
        t.append(m_table.title(SurveyTable::FirstAmount + k));
    return t;
}

void DietSurvey::takeSelectedNutrients()
{
    if (m_table.usedRowCount() > 0)
        return;
    const std::vector<int> selected = m_services.selection.indices();
    m_nutrientsLeftOut = std::max(0, int(selected.size()) - SurveyTable::MaxNutrients);
    m_table.setNutrients(selected, m_services.nutrients);
    emit tableChanged();
}

void DietSurvey::changed()
{
    m_modified = true;
    emit tableChanged();
    if (m_compilationVisible)
        compile();
}

bool DietSurvey::addFood(const FoodRecord& food)
{
    const int row = m_table.firstFreeRow();
    if (row == SurveyTable::NoRow) {
        m_services.dialogs.message(fullMessage());
        return false;
    }
    if (m_table.usedRowCount() == 0)
        takeSelectedNutrients();
    m_table.putFood(row, food);
    m_table.recomputeRow(row);
    if (row == 1) {
        m_services.dialogs.message(
            u"Om du fyller i Id, Dagnr, DagId och Måltid så kopieras de vid nästa livsmedelsval"_s);
    } else {
        for (int c = SurveyTable::Id; c <= SurveyTable::Meal; ++c)
            m_table.setCell(row, c, m_table.cell(row - 1, c));
    }
    currentRow = row;
    currentColumn = SurveyTable::Grams;
    changed();
    emit focusRequested(row, SurveyTable::Grams);
    return true;
}

void DietSurvey::editCell(int row, int column, const QString& text)
{
    if (row < 1 || row > SurveyTable::LastRow || column < 1 || column >= SurveyTable::ColumnCount)
        return;
    m_table.setCell(row, column, text);
    if (column == SurveyTable::Grams)
        m_table.recomputeRow(row);
    changed();
}

void DietSurvey::chooseUnitLine(int row, const QString& line)
{
    const std::optional<UnitWeightList::Choice> choice = UnitWeightList::parse(line);
    if (!choice || !m_table.isUsed(row))
        return;
    currentRow = row;
    currentColumn = SurveyTable::Grams;
    editCell(row, SurveyTable::Grams, NumberFormat::fixed(choice->weight, 0));
    emit focusRequested(row, SurveyTable::Grams);
}

void DietSurvey::removeRow(int row)
{
    if (row < 1 || row > SurveyTable::LastRow)
        return;
    m_table.removeRow(row);
    changed();
}

bool DietSurvey::insertEmptyRow(int row)
{
    if (row < 1 || row > SurveyTable::LastRow)
        return false;
    if (!m_table.insertEmptyRow(row)) {
        m_services.dialogs.message(
            u"Ingen tom rad kan skjutas in: den sista raden (%1) används och skulle försvinna."_s.arg(
                SurveyTable::LastRow));
        return false;
    }
    changed();
    return true;
}

bool DietSurvey::askToSaveFirst(bool& cleared)
{
    cleared = false;
    if (!m_modified)
        return true;
    switch (m_services.dialogs.askYesNoCancel(u"Vill du spara pågående registrering innan ny startas?"_s)) {
    case Dialogs::Answer::Yes:
        // A save that did not happen (cancelled, failed) keeps the survey.
        if (!save())
            return false;
        break;
    case Dialogs::Answer::No:
        break;
    case Dialogs::Answer::Cancel:
        return false;
    }
    cleared = true;
    return true;
}

bool DietSurvey::newSurvey()
{
    bool cleared = false;
    const bool go = askToSaveFirst(cleared);
    if (go) {
        m_table.clearRows();
        m_modified = false;
        m_caption = u"Kostregistrering"_s;
        takeSelectedNutrients();
        emit captionChanged(m_caption);
        if (m_compilationVisible)
            compile();
    }
    m_services.dialogs.message(
        u"Bestäm vilka näringsämnen du vill räkna med, du kan inte ändra det sedan."_s);
    return go;
}

bool DietSurvey::save()
{
    Dialogs::FileRequest request;
    request.title = u"Spara projekt"_s;
    request.filter = u"excel semikolon (*.skv)"_s;
    request.folder = m_services.registrationFolder();
    const QString name = m_services.dialogs.saveFileName(request);
    if (name.isEmpty())
        return false;
    return saveFile(withSuffix(name, u".skv"_s));
}

bool DietSurvey::saveFile(const QString& path)
{
    const std::optional<int> rows = SurveyFiles::writeSurvey(path, m_table);
    if (!rows) {
        m_services.dialogs.message(u"Kan ej spara beräkningen"_s);
        return false;
    }
    m_modified = false;
    m_caption = QFileInfo(path).fileName();
    emit captionChanged(m_caption);
    m_services.dialogs.message(u"%1 rader sparade."_s.arg(*rows));
    return true;
}

bool DietSurvey::open()
{
    // Opening replaces the survey: unsaved rows are offered for saving first,
    // and Cancel keeps them (the rows of two surveys are never mixed).
    bool cleared = false;
    if (!askToSaveFirst(cleared))
        return false;
    Dialogs::FileRequest request;
    request.title = u"Öppna registrering"_s;
    request.filter = u"excel semikolon (*.skv)"_s;
    request.folder = m_services.registrationFolder();
    request.defaultSuffix = u"skv"_s;
    const QString name = m_services.dialogs.openFileName(request);
    if (name.isEmpty())
        return false;
    return openFile(withSuffix(name, u".skv"_s));
}

bool DietSurvey::openFile(const QString& path)
{
    SurveyTable loaded;
    loaded.setNutrients(m_table.nutrients(), m_services.nutrients);
    const std::optional<SurveyFiles::ReadResult> result = SurveyFiles::readSurvey(path, loaded);
    Dialogs& dialogs = m_services.dialogs;
    if (!result) {
        dialogs.message(u"Kan ej läsa filen"_s);
        return false;
    }
    // The values stand under the nutrients the file's titles name; when the
    // titles name none that the program knows, the table's own stay.
    const std::optional<std::vector<int>> fileNutrients =
        nutrientsOfTitles(result->titles, m_services.nutrients);
    QString columnsNote;
    if (fileNutrients && !fileNutrients->empty()) {
        if (*fileNutrients != m_table.nutrients())
            columnsNote =
                u"Filen räknar med andra näringsämnen än de valda; tabellen visar filens näringsämnen."_s;
        loaded.setNutrients(*fileNutrients, m_services.nutrients);
    } else if (result->rowsRead > 0) {
        columnsNote =
            u"Filens kolumnrubriker är inga kända näringsämnen; värdena visas under de valda näringsämnenas rubriker."_s;
    }
    m_table = std::move(loaded);
    m_modified = false;
    m_caption = QFileInfo(path).fileName();
    emit captionChanged(m_caption);
    emit tableChanged();
    if (m_compilationVisible)
        compile();
    dialogs.message(u"Kolla att du räknar med samma näringsämnen som tidgare, annars blir det fel."_s);
    if (!columnsNote.isEmpty())
        dialogs.message(columnsNote);
    if (result->rowsLeftOut > 0)
        dialogs.message(
            u"Filen har fler rader än tabellens %1: %2 rader lästes inte in. Dela upp filen och öppna resten för sig."_s
                .arg(SurveyTable::LastRow)
                .arg(result->rowsLeftOut));
    return true;
}

void DietSurvey::compile()
{
    m_compilation = SurveyCompilation::compile(m_table);
    m_statistics = SurveyStatistics::describe(m_compilation, m_table.nutrients(), m_services.norm.active);
    emit compiled();
}

void DietSurvey::showResult()
{
    compile();
    emit compilationRequested();
}

bool DietSurvey::exportCompilation()
{
    Dialogs& dialogs = m_services.dialogs;
    dialogs.message(
        u"Använd INTE samma namn som kostundersökningen har, då finns risk för sammanblanding av excel-filer, så kallade skv-filer."_s);
    Dialogs::FileRequest request;
    request.title = u"Spara till Excel"_s;
    request.filter = u"Excel (*.xlsx);;semikolon (*.skv)"_s;
    request.folder = m_services.registrationFolder();
    const QString name = dialogs.saveFileName(request);
    if (name.isEmpty())
        return false;
    if (name.endsWith(u".skv"_s, Qt::CaseInsensitive)) {
        const std::optional<int> lines = SurveyFiles::writeCompilationText(name, m_compilation);
        if (!lines) {
            dialogs.message(u"Kan ej skriva till filen"_s);
            return false;
        }
        dialogs.message(u"%1 rader sparade."_s.arg(*lines));
        return true;
    }
    const QString path = withSuffix(name, u".xlsx"_s);
    if (!SurveyFiles::writeCompilationWorkbook(path, m_compilation, compilationTitles(), m_statistics,
                                               m_services.nutrients)) {
        dialogs.message(u"Kan ej skriva till filen"_s);
        return false;
    }
    dialogs.message(u"%1 rader sparade."_s.arg(m_compilation.lineCount()));
    return true;
}

bool DietSurvey::exportLongFormat()
{
    Dialogs& dialogs = m_services.dialogs;
    Dialogs::FileRequest request;
    request.title = u"Spara i långt format"_s;
    request.filter = u"CSV för R, SPSS och pandas (*.csv)"_s;
    request.folder = m_services.registrationFolder();
    const QString name = dialogs.saveFileName(request);
    if (name.isEmpty())
        return false;
    const std::optional<int> lines = SurveyFiles::writeLongFormat(withSuffix(name, u".csv"_s), m_compilation,
                                                                  m_table.nutrients(), m_services.nutrients);
    if (!lines) {
        dialogs.message(u"Kan ej skriva till filen"_s);
        return false;
    }
    dialogs.message(u"%1 rader sparade."_s.arg(*lines));
    return true;
}

void DietSurvey::readMenuSetting()
{
    m_menuShown = SurveyMenuSetting::read(m_services.settingsFile);
    emit menuShownChanged(m_menuShown);
}

bool DietSurvey::setMenuShown(bool shown)
{
    m_menuShown = shown;
    emit menuShownChanged(shown);
    if (!SurveyMenuSetting::write(m_services.settingsFile, shown)) {
        m_services.dialogs.message(u"Inställningen kunde inte sparas i velkora.cfg."_s);
        return false;
    }
    return true;
}
