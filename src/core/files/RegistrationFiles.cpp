#include "files/RegistrationFiles.h"

#include "norms/NormChoice.h"

#include "files/DietFoodSource.h"
#include "files/SideFiles.h"
#include "program/Dialogs.h"
#include "program/Program.h"
#include "recipes/MealAdding.h"
#include "text/TextFile.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>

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
    m_program.onSaveRegistration = [this] { return save(); };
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

bool RegistrationFiles::save()
{
    Dialogs& dialogs = m_program.dialogs();
    RegistrationFileState& state = m_program.fileState;
    QString chosen = state.handedOverFileName;
    if (chosen.isEmpty()) {
        chosen =
            dialogs.saveFileName({u"Save registration"_s, dietFilter(), registrationFolder(), QString()});
        if (chosen.isEmpty())
            return false;
    }
    const QString name = SideFiles::withExtension(absoluteName(chosen), u".diet"_s);
    m_program.userLists().recentFiles.noteSaved(name);

    // An empty information text writes nothing, so an existing ".txt" of
    // that name stays.
    if (!state.infoLines.isEmpty()) {
        const QString txt = SideFiles::withExtension(name, u".txt"_s);
        if (!TextFile::writeLines(txt, state.infoLines)) {
            dialogs.message(u"Kan ej spara filen %1"_s.arg(QDir::toNativeSeparators(txt)));
            return false;
        }
    }

    Registration& reg = m_program.registration();
    const bool saved = TextFile::writeLines(name, DietFormat::write(reg, state, today()));
    if (saved) {
        state.windowTitle = name + u"   "_s + m_program.norm.caption;
        state.registrationTitle = name;
        m_program.currentFile = name;
        reg.modified = false;
        if (onTitlesChanged)
            onTitlesChanged();
    } else {
        dialogs.message(u"Kan ej spara beräkningen"_s);
    }

    // The side files are written in their own guarded steps, also when the
    // rows could not be.
    if (state.dayNamesConfirmed && !TextFile::writeLines(SideFiles::withExtension(name, u".dnamn"_s),
                                                         SideFiles::writeDayNames(reg.dayNames)))
        dialogs.message(u"Kan ej spara dagsnamnen."_s);

    const SideFiles::NormFile norm{m_program.norm.kind, m_program.norm.caption, m_program.norm.active};
    if (!TextFile::writeLines(SideFiles::withExtension(name, u".norm"_s), SideFiles::writeNorm(norm)))
        dialogs.message(u"Kan ej spara aktuell norm"_s);

    if (const ToolSideFiles::Tool* tool = state.tools.byNormKind(m_program.norm.kind)) {
        if (!TextFile::writeLines(SideFiles::withExtension(name, tool->extension),
                                  state.tools.linesFor(tool->extension)))
            dialogs.message(tool->saveError);
    }
    return saved;
}

bool RegistrationFiles::openByName(const QString& fileName)
{
    m_program.fileState.handedOverFileName = fileName;
    return open();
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
            if (!k || !m_program.fileState.tools.takeLines(u".kropp"_s, *k))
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
    RegistrationFileState& state = m_program.fileState;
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

    // The side file of the tool that produced the norm.
    ToolSideFiles::Tool* tool = state.tools.byNormKind(m_program.norm.kind);
    if (tool && tool->extension != u".kropp"_s) {
        const QString path = SideFiles::withExtension(fileName, tool->extension);
        if (QFile::exists(path)) {
            const std::optional<QStringList> lines = TextFile::readLines(path);
            const bool ok = lines && state.tools.takeLines(tool->extension, *lines);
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
    NormChoice::updateDistributionFromNorm(m_program);
    return true;
}

DietFormat::ReadResult RegistrationFiles::readDiet(const QString& fileName)
{
    const std::optional<QByteArray> bytes = TextFile::readBytes(fileName);
    if (!bytes)
        return DietFormat::ReadResult{};
    const DietFormat::ReadResult r = DietFormat::read(
        DietFormat::decodeLines(*bytes), m_program.registration(), m_program.fileState, foodSource());
    // A whole-day registration shows "Nej" in "Ska dagen delas upp i måltider?".
    if (r.status == DietFormat::ReadResult::Status::Ok)
        m_program.instSettings().splitIntoMeals = !m_program.registration().wholeDay;
    return r;
}

void RegistrationFiles::setOpenedTitles(const QString& fileName, const QString& date)
{
    RegistrationFileState& state = m_program.fileState;
    state.windowTitle = fileName + u"   "_s + m_program.norm.caption + u"  /"_s + date;
    state.registrationTitle = fileName + u"   "_s + date;
    m_program.currentFile = fileName;
    if (onTitlesChanged)
        onTitlesChanged();
}

void RegistrationFiles::finishOpening()
{
    Registration& reg = m_program.registration();
    reg.currentColumn = 4;
    if (onRegistrationOpened)
        onRegistrationOpened();
    reg.modified = false;
    m_program.fileState.handedOverFileName.clear();
}

bool RegistrationFiles::open()
{
    if (onHideRecentList)
        onHideRecentList();
    RegistrationFileState& state = m_program.fileState;
    if (!m_program.newCalculation())
        return false;
    state.clearRegistrationTexts();
    state.tools.clearKeptLines();

    Dialogs& dialogs = m_program.dialogs();
    QString chosen = state.handedOverFileName;
    if (chosen.isEmpty())
        chosen =
            dialogs.openFileName({u"Open registration"_s, dietFilter(), registrationFolder(), QString()});
    if (chosen.isEmpty()) {
        finishOpening();
        return false;
    }
    const QString name = absoluteName(chosen);
    m_program.userLists().recentFiles.noteSaved(name);

    if (!readSideFilesBeforeDiet(name)) {
        state.handedOverFileName.clear();
        return false;
    }

    // The tables may have been edited since the last file was read.
    foodSource().refresh();
    const DietFormat::ReadResult r = readDiet(name);
    if (r.status == DietFormat::ReadResult::Status::OlderLayout) {
        for (const QString& m : r.unknownCodes)
            dialogs.message(m);
        state.windowTitle = name + u"   "_s + m_program.norm.caption;
        m_program.currentFile = name;
        if (onTitlesChanged)
            onTitlesChanged();
        m_program.recalculateAll();
        // The name is used up: a later save asks for a name again.
        state.handedOverFileName.clear();
        return true;
    }
    if (r.status == DietFormat::ReadResult::Status::Ok) {
        setOpenedTitles(name, r.date);
        m_program.recalculateAll();
    } else {
        dialogs.message(u"Kan ej öppna beräkningen"_s);
        m_program.recalculateAll();
    }
    if (r.droppedRows > 0)
        dialogs.message(u"%1 rader i filen fick inte plats i beräkningen (högst 199 rader per måltid och 21 "
                        u"dagar) och har "
                        "utelämnats."_s.arg(r.droppedRows));
    finishOpening();
    return r.status == DietFormat::ReadResult::Status::Ok;
}

void RegistrationFiles::replaceAll(int row, const QString& listText, const QString& foodListLine)
{
    Dialogs& dialogs = m_program.dialogs();
    Registration& reg = m_program.registration();
    const bool rowShown = row >= Registration::FirstRow && row <= Registration::LastRow &&
                          !reg.current(row).name.isEmpty() && reg.current(row).inUse();
    if (!rowShown || foodListLine.isEmpty()) {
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
    FixedText<81> newCode;
    newCode.set(MealAdding::codeOfLine(foodListLine));
    for (int d = 0; d < Registration::Days; ++d) {
        for (int m = 0; m < Registration::Meals; ++m) {
            for (int r = Registration::FirstRow; r <= Registration::LastRow; ++r) {
                const MealRow& x = reg.at(d, m, r);
                if (x.inUse() && x.code == oldCode)
                    reg.edit(d, m, r).code = newCode;
            }
        }
    }
    reg.modified = true;
    const int day = reg.currentDay;
    const int meal = reg.currentMeal;
    m_program.fileState.handedOverFileName = replaceAllFileName();
    // Reading back happens only when the rows were written: otherwise the
    // file of that name would replace the registration in memory.
    if (!save()) {
        m_program.fileState.handedOverFileName.clear();
        m_program.recalculateAll();
        return;
    }
    m_program.fileState.handedOverFileName = replaceAllFileName();
    open();
    reg.currentDay = day;
    reg.currentMeal = meal;
    reg.modified = true;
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
