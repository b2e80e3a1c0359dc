#include "files/RegistrationFiles.h"

#include "norms/NormChoice.h"

#include "base/Dialogs.h"
#include "files/DietFoodSource.h"
#include "files/MealListsFromRegistration.h"
#include "files/SideFiles.h"
#include "lang/LanguageText.h"
#include "program/Program.h"
#include "recipes/MealAdding.h"
#include "registration/MealEditor.h"
#include "text/TextFile.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace
{

QString today()
{
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

// Side files that "Radera beräkningar" removes with a registration. Besides
// the information text, the norm and the activity, own-norm and Harris
// files, the day names and the remaining tool files go too: left behind,
// they would be read into a later registration saved under the same name.
const QStringList& deletedExtensions()
{
    static const QStringList t = {u".txt"_s,   u".norm"_s, u".akt"_s,   u".enorm"_s,  u".harris"_s,
                                  u".dnamn"_s, u".pers"_s, u".kropp"_s, u".ketogen"_s};
    return t;
}

} // namespace

RegistrationFiles::RegistrationFiles(Program& program) : m_program(program)
{
    m_program.onSaveRegistration = [this] { return saveToOwnFile(); };
}

RegistrationFiles::~RegistrationFiles()
{
    m_program.onSaveRegistration = nullptr;
}

TableFoodSource& RegistrationFiles::foodSource()
{
    if (!m_source)
        m_source = std::make_unique<TableFoodSource>(m_program.tables());
    return *m_source;
}

QString RegistrationFiles::absoluteName(const QString& fileName) const
{
    return QDir::cleanPath(QDir(m_program.folder()).absoluteFilePath(fileName));
}

QString RegistrationFiles::registrationFolder() const
{
    return absoluteName(m_program.settings().initialFolder);
}

bool RegistrationFiles::save(const QString& handedOver)
{
    Dialogs& dialogs = m_program.dialogs();
    Registration& reg = m_program.registration();
    RegistrationFileState& state = reg.file;
    QString chosen = handedOver;
    const bool fromDialog = chosen.isEmpty();
    if (fromDialog) {
        // A registration that has a file is saved under the same name unless
        // the user chooses another: the dialog proposes it.
        chosen = dialogs.saveFileName(
            {u"Save registration"_s, dietFilter(), registrationFolder(), state.fileName, false});
        if (chosen.isEmpty())
            return false;
    }
    const QString name = SideFiles::withExtension(absoluteName(chosen), u".diet"_s);
    // The question is about the file actually written, ".diet" added; saving
    // a registration again over its own file asks nothing.
    if (fromDialog && name != state.fileName && !dialogs.askReplaceExisting(name))
        return false;

    // The rows first: the side files belong to them and are written only
    // when the rows were, so the set on disk always belongs together.
    QString error;
    if (!TextFile::writeLines(name, DietFormat::write(reg, state, today()), &error)) {
        dialogs.message(u"Kan ej spara beräkningen\n%1\n%2"_s.arg(QDir::toNativeSeparators(name), error));
        return false;
    }
    setSavedTitles(name);
    reg.modified = false;
    m_program.userLists().recentFiles.noteSaved(name);
    for (const QString& failure : writeSideFiles(name))
        dialogs.message(failure);
    if (onSaved)
        onSaved();
    return true;
}

void RegistrationFiles::setSavedTitles(const QString& name)
{
    RegistrationFileState& state = m_program.registrationFile();
    state.windowTitle = name.isEmpty() ? QString() : name + u"   "_s + m_program.norm.caption;
    state.registrationTitle = name;
    state.fileName = name;
    if (onTitlesChanged)
        onTitlesChanged();
}

const Registration& RegistrationFiles::registration() const
{
    return m_program.registration();
}

bool RegistrationFiles::writeFileSet(const QString& name)
{
    const Registration& reg = m_program.registration();
    return TextFile::writeLines(name, DietFormat::write(reg, reg.file, today())) &&
           writeSideFiles(name).isEmpty();
}

bool RegistrationFiles::restore(const QString& dietName, const QString& fileName)
{
    m_program.clearRegistration();
    DietFormat::ReadResult r;
    if (readSideFilesBeforeDiet(dietName)) {
        foodSource().refresh();
        r = readDiet(dietName);
    }
    if (r.status != DietFormat::ReadResult::Status::Ok) {
        m_program.clearRegistration();
        m_program.recalculateAll();
        return false;
    }
    setSavedTitles(fileName);
    finishOpening();
    // Restored, not saved: the save question still guards it.
    m_program.registration().modified = true;
    m_program.recalculateAll();
    return true;
}

QStringList RegistrationFiles::writeSideFiles(const QString& name)
{
    QStringList failures;
    const Registration& reg = m_program.registration();
    const RegistrationFileState& state = reg.file;

    // An information text of another registration once saved under this
    // name must not be read into this one later.
    const QString txt = SideFiles::withExtension(name, u".txt"_s);
    if (!state.infoLines.isEmpty()) {
        if (!TextFile::writeLines(txt, state.infoLines))
            failures << u"Kan ej spara filen %1"_s.arg(QDir::toNativeSeparators(txt));
    } else if (QFile::exists(txt)) {
        QFile::remove(txt);
    }

    // Day names are written once the user has confirmed day names, and
    // always when this registration has names of its own (read from its
    // file), so that saving it again keeps them.
    const QString dnamn = SideFiles::withExtension(name, u".dnamn"_s);
    if (m_program.dayNamesConfirmed || !reg.hasStandardDayNames()) {
        if (!TextFile::writeLines(dnamn, SideFiles::writeDayNames(reg.dayNames)))
            failures << u"Kan ej spara dagsnamnen."_s;
    } else if (QFile::exists(dnamn)) {
        QFile::remove(dnamn);
    }

    const SideFiles::NormFile norm{m_program.norm.kind, m_program.norm.caption, m_program.norm.active};
    if (!TextFile::writeLines(SideFiles::withExtension(name, u".norm"_s), SideFiles::writeNorm(norm)))
        failures << u"Kan ej spara aktuell norm"_s;

    // The side file of the tool that made the norm, from this registration's
    // own inputs only. Without them (the norm came with a file whose side
    // file was missing) a file of that name left by another registration
    // must not stay beside this one.
    ToolSideFiles& tools = m_program.toolSideFiles();
    if (const ToolSideFiles::Tool* tool = tools.byNormKind(m_program.norm.kind)) {
        const QString path = SideFiles::withExtension(name, tool->extension);
        const QStringList lines = tools.linesFor(tool->extension, state.toolLines);
        if (lines.isEmpty()) {
            // Another registration's file of the same name must not be read as this one's.
            if (QFile::exists(path))
                QFile::remove(path);
        } else if (!TextFile::writeLines(path, lines)) {
            failures << tool->saveError;
        }
    }
    return failures;
}

bool RegistrationFiles::saveToOwnFile()
{
    // The save question of a new registration or an opening: the
    // registration goes to the file it came from, never to a file the user
    // is about to open. A registration of "Byt alla" has no file of its own.
    const QString own = m_program.registration().file.fileName;
    if (own.isEmpty() || QFileInfo(own).fileName() == replaceAllFileName())
        return save();
    return save(own);
}

bool RegistrationFiles::openByName(const QString& fileName)
{
    return open(fileName);
}

bool RegistrationFiles::readNormFile(const QString& fileName)
{
    const QString path = SideFiles::withExtension(fileName, u".norm"_s);
    if (!QFile::exists(path))
        return true;
    const std::optional<QStringList> lines = TextFile::readLines(path);
    if (!lines)
        return true; // a read error ends this step silently
    const SideFiles::NormRead r = SideFiles::readNorm(*lines);
    if (r.hasKind)
        m_program.norm.kind = r.norm.kind;
    if (r.hasCaption) {
        m_program.norm.baseName = r.norm.caption.left(Norm::NameLength);
        m_program.norm.caption = r.norm.caption;
    }
    if (r.hasCaption && m_program.norm.kind == u"kgkroppsviktnorm"_s) {
        const QString kropp = SideFiles::withExtension(fileName, u".kropp"_s);
        if (QFile::exists(kropp)) {
            const std::optional<QStringList> k = TextFile::readLines(kropp);
            // A failing ".kropp" leaves the norm values unread.
            if (!k ||
                !m_program.toolSideFiles().takeLines(u".kropp"_s, *k, m_program.registrationFile().toolLines))
                return true;
        }
    }
    for (int j = 0; j < r.valueCount; ++j) {
        m_program.norm.active[std::size_t(j)] = r.norm.values[std::size_t(j)];
        m_program.norm.baseValues[std::size_t(j)] = r.norm.values[std::size_t(j)];
    }
    return true;
}

bool RegistrationFiles::readSideFilesBeforeDiet(const QString& fileName)
{
    RegistrationFileState& state = m_program.registrationFile();
    ToolSideFiles& tools = m_program.toolSideFiles();
    Dialogs& dialogs = m_program.dialogs();

    const QString txt = SideFiles::withExtension(fileName, u".txt"_s);
    if (QFile::exists(txt)) {
        if (const std::optional<QStringList> lines = TextFile::readLines(txt))
            state.infoLines = *lines;
    }
    const QString dnamn = SideFiles::withExtension(fileName, u".dnamn"_s);
    if (QFile::exists(dnamn)) {
        if (const std::optional<QStringList> lines = TextFile::readLines(dnamn))
            SideFiles::readDayNames(*lines, m_program.registration().dayNames);
    }
    readNormFile(fileName);
    // The ideal energy split of this registration follows its own norm, and
    // before any tool computes with it: a split left by the registration
    // opened before must not reach this one.
    NormChoice::updateDistributionFromNorm(m_program.norm.active, m_program.instSettings());

    // The side file of the tool that produced the norm.
    ToolSideFiles::Tool* tool = tools.byNormKind(m_program.norm.kind);
    if (tool && tool->extension != u".kropp"_s) {
        const QString path = SideFiles::withExtension(fileName, tool->extension);
        if (QFile::exists(path)) {
            const std::optional<QStringList> lines = TextFile::readLines(path);
            const bool ok = lines && tools.takeLines(tool->extension, *lines, state.toolLines);
            if (!ok) {
                if (tool->extension == u".akt"_s) {
                    dialogs.message(u"Kan ej öppna aktivitetslistan"_s);
                } else if (tool->extension != u".harris"_s) {
                    // ".pers", ".enorm", ".ketogen": the opening ends here.
                    dialogs.message(u"Kan ej läsa filen %1"_s.arg(QDir::toNativeSeparators(path)));
                    return false;
                }
            }
        }
        if (tool->afterOpen)
            tool->afterOpen();
    }
    return true;
}

DietFormat::ReadResult RegistrationFiles::readRegistration(const QString& fileName, bool* sideFilesRead)
{
    const bool sideFiles = readSideFilesBeforeDiet(fileName);
    if (sideFilesRead)
        *sideFilesRead = sideFiles;
    if (!sideFiles)
        return DietFormat::ReadResult{};
    return readDiet(fileName);
}

DietFormat::ReadResult RegistrationFiles::readDiet(const QString& fileName)
{
    const std::optional<QByteArray> bytes = TextFile::readBytes(fileName);
    if (!bytes)
        return DietFormat::ReadResult{};
    const DietFormat::ReadResult r =
        DietFormat::read(DietFormat::decodeLines(*bytes), m_program.registration(),
                         m_program.registrationFile(), foodSource());
    // Rows just read from a file are not a change of the user's.
    m_program.registration().modified = false;
    // A whole-day registration shows "Nej" in "Ska dagen delas upp i måltider?".
    if (r.status == DietFormat::ReadResult::Status::Ok)
        m_program.instSettings().splitIntoMeals = !m_program.registration().wholeDay;
    return r;
}

void RegistrationFiles::setOpenedTitles(const QString& fileName, const QString& date)
{
    RegistrationFileState& state = m_program.registrationFile();
    state.windowTitle = fileName + u"   "_s + m_program.norm.caption + u"  /"_s + date;
    state.registrationTitle = fileName + u"   "_s + date;
    state.fileName = fileName;
    if (onTitlesChanged)
        onTitlesChanged();
}

void RegistrationFiles::finishOpening()
{
    Registration& reg = m_program.registration();
    reg.currentColumn = 4;
    rebuildMealListsFrom(reg, m_program.userLists());
    if (onRegistrationOpened)
        onRegistrationOpened();
    reg.modified = false;
}

bool RegistrationFiles::open(const QString& handedOver)
{
    if (onHideRecentList)
        onHideRecentList();
    // The save question comes first and saves the registration shown to its
    // own file; a cancel leaves everything as it was.
    if (!m_program.newCalculation())
        return false;

    Dialogs& dialogs = m_program.dialogs();
    QString chosen = handedOver;
    if (chosen.isEmpty())
        chosen =
            dialogs.openFileName({u"Open registration"_s, dietFilter(), registrationFolder(), QString()});
    if (chosen.isEmpty()) {
        finishOpening();
        return false;
    }
    const QString name = absoluteName(chosen);

    // The tables may have been edited since the last file was read.
    foodSource().refresh();
    bool sideFilesRead = true;
    const DietFormat::ReadResult r = readRegistration(name, &sideFilesRead);
    if (!sideFilesRead) {
        m_program.recalculateAll();
        return false;
    }
    RegistrationFileState& state = m_program.registrationFile();
    if (r.status == DietFormat::ReadResult::Status::OlderLayout) {
        for (const QString& m : r.unknownCodes)
            dialogs.message(m);
        state.windowTitle = name + u"   "_s + m_program.norm.caption;
        state.registrationTitle = name;
        state.fileName = name;
        m_program.userLists().recentFiles.noteSaved(name);
        if (onTitlesChanged)
            onTitlesChanged();
        m_program.recalculateAll();
        m_program.registration().modified = false;
        return true;
    }
    if (r.status == DietFormat::ReadResult::Status::Ok) {
        setOpenedTitles(name, r.date);
        m_program.userLists().recentFiles.noteSaved(name);
        m_program.recalculateAll();
    } else {
        dialogs.message(languageText(m_program.language(), u"Kan ej öppna beräkningen"_s) + u"\n"_s +
                        QDir::toNativeSeparators(name));
        m_program.recalculateAll();
    }
    reportLeftOutRows(r);
    finishOpening();
    return r.status == DietFormat::ReadResult::Status::Ok;
}

void RegistrationFiles::reportLeftOutRows(const DietFormat::ReadResult& r)
{
    QStringList reasons;
    if (r.droppedRows > 0)
        reasons << u"%1 rader fick inte plats (högst 199 rader per måltid och 21 dagar)."_s.arg(
            r.droppedRows);
    if (!r.missingCodes.isEmpty()) {
        QStringList codes = r.missingCodes;
        codes.removeDuplicates();
        const int shown = 10;
        QString list = codes.mid(0, shown).join(u", "_s);
        if (codes.size() > shown)
            list += u" ..."_s;
        reasons << u"%1 rader har livsmedelsnummer som inte finns i tabellerna: %2."_s
                       .arg(r.missingCodes.size())
                       .arg(list);
    }
    if (r.overlongTextRows > 0)
        reasons << u"%1 textrader var längre än %2 tecken."_s.arg(r.overlongTextRows)
                       .arg(MealEditor::MaxTextRowLength);
    // "1 rad med blodsockervärde", "2 rader med blodsockervärden".
    const auto curveRows = [](int n, const QString& one, const QString& many, const QString& table) {
        return u"%1 %2 fick inte plats (högst %3 rader per dag i tabellen %4)."_s.arg(n)
            .arg(n == 1 ? one : many)
            .arg(RegistrationFileState::CurveRows)
            .arg(table);
    };
    if (r.droppedGlucoseRows > 0)
        reasons << curveRows(r.droppedGlucoseRows, u"rad med blodsockervärde"_s,
                             u"rader med blodsockervärden"_s, u"Blodsocker"_s);
    if (r.droppedInsulinRows > 0)
        reasons << curveRows(r.droppedInsulinRows, u"rad med insulindos"_s, u"rader med insulindoser"_s,
                             u"Insulin"_s);
    if (!reasons.isEmpty())
        m_program.dialogs().message(u"Alla rader i filen kunde inte läsas in och har utelämnats:\n"_s +
                                    reasons.join(u'\n'));
}

void RegistrationFiles::replaceAll(int row, const QString& listText, const QString& foodListLine)
{
    Dialogs& dialogs = m_program.dialogs();
    Registration& reg = m_program.registration();
    const bool rowShown = row >= Registration::FirstRow && row <= Registration::LastRow &&
                          !reg.current(row).name.isEmpty() && reg.current(row).inUse();
    // Only an entry that stands for a food of the tables can replace one: a
    // section heading, the no-hit line or a recipe would empty every row.
    const QString newCode = MealAdding::codeOfLine(foodListLine);
    if (!rowShown || newCode.isEmpty() || newCode.contains(u"recept"_s)) {
        dialogs.message(
            u"Markera både vilken rad som ska bytas och vilket livsmedel som ska ersätta raden innan "
            "du klickar på \"Byt alla\""_s);
        return;
    }
    if (dialogs.askYesNoCancel(
            u"In a meal, mark the fooditem you want to change, i.e. Orange. Find the fooditem "
            "that is to replace orange, i.e. apple and mark it. Done this?"_s) != Dialogs::Answer::Yes)
        return;
    const QString gridName = reg.current(row).name.toString();
    if (dialogs.askYesNo(u"Want to change all \"%1\"   to   \"%2\""_s.arg(gridName, listText)) !=
        Dialogs::Answer::Yes)
        return;
    const MealRow& current = reg.current(row);
    const auto oldCode = current.code;
    FixedText<81> replacement;
    replacement.set(newCode);
    for (int d = 0; d < Registration::Days; ++d) {
        for (int m = 0; m < Registration::Meals; ++m) {
            for (int r = Registration::FirstRow; r <= Registration::LastRow; ++r) {
                const MealRow& x = reg.at(d, m, r);
                if (x.inUse() && x.code == oldCode)
                    reg.edit(d, m, r).code = replacement;
            }
        }
    }
    reg.modified = true;
    const int day = reg.currentDay;
    const int meal = reg.currentMeal;
    // The scratch file set lives in a temporary folder of the program's own
    // and goes with it. Reading back happens only when the set was written:
    // otherwise a file of that name would replace the registration in memory.
    const QTemporaryDir scratch(QDir(QDir::tempPath()).filePath(u"velkora-bytalla-XXXXXX"_s));
    const QString scratchName = scratch.isValid() ? scratch.filePath(replaceAllFileName()) : QString();
    if (scratchName.isEmpty() || !writeFileSet(scratchName)) {
        dialogs.message(languageText(m_program.language(), u"Kan ej spara beräkningen"_s) + u"\n"_s +
                        QDir::toNativeSeparators(scratchName));
        m_program.recalculateAll();
        return;
    }
    // The registration keeps its own name and titles.
    const RegistrationFileState before = reg.file;
    if (!restore(scratchName, before.fileName)) {
        dialogs.message(languageText(m_program.language(), u"Kan ej öppna beräkningen"_s) + u"\n"_s +
                        QDir::toNativeSeparators(scratchName));
        return;
    }
    Registration& replaced = m_program.registration();
    replaced.file.windowTitle = before.windowTitle;
    replaced.file.registrationTitle = before.registrationTitle;
    if (onTitlesChanged)
        onTitlesChanged();
    replaced.currentDay = day;
    replaced.currentMeal = meal;
    replaced.modified = true;
    m_program.recalculateAll();
}

void RegistrationFiles::deleteRegistrations()
{
    Dialogs& dialogs = m_program.dialogs();
    for (;;) {
        const QString chosen = dialogs.openFileName(
            {u"Välj beräkning som du vill radera."_s, dietFilter(), registrationFolder(), QString()});
        if (chosen.isEmpty())
            return;
        const QString name = absoluteName(chosen);
        QFile::remove(name);
        for (const QString& ext : deletedExtensions()) {
            const QString side = SideFiles::withExtension(name, ext);
            if (QFile::exists(side))
                QFile::remove(side);
        }
        dialogs.message(SideFiles::withExtension(QDir::toNativeSeparators(name), u".diet"_s) +
                        u" borttagen"_s);
    }
}
