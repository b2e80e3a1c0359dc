#include "files/StatisticsRun.h"
#include "files/MealListsFromRegistration.h"

#include "base/Dialogs.h"
#include "catalogue/NutrientList.h"
#include "files/DietFoodSource.h"
#include "files/RegistrationFiles.h"
#include "files/SideFiles.h"
#include "files/SkvField.h"
#include "lang/MealNames.h"
#include "program/Program.h"
#include "text/NumberFormat.h"
#include "text/TextFile.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{

constexpr float SumThreshold = 0.1f; // kJ: a meal or day with less counts as empty

// The twelve values after the nutrients of kind 2: one decimal, a comma,
// and tiny values as 0.
QString shareText(double v)
{
    return NumberFormat::fixedComma(v < 0.0001 ? 0.0 : v, 1);
}

double omega3(const MealTotals::Values& v)
{
    using namespace Nutrient;
    double s = 0;
    for (int j : {FaC18_3, FaC20_5, FaC22_5, FaC22_6})
        s += std::max(0.0, double(v[std::size_t(j)]));
    return s;
}

double omega6(const MealTotals::Values& v)
{
    using namespace Nutrient;
    double s = 0;
    for (int j : {FaC18_2, FaC20_4})
        s += std::max(0.0, double(v[std::size_t(j)]));
    return s;
}

} // namespace

StatisticsRun::StatisticsRun(Program& program, RegistrationFiles& files) : m_program(program), m_files(files)
{
}

QStringList StatisticsRun::sourceItems(const NutrientList& nutrients)
{
    QStringList items{u"Vikt"_s};
    for (int j = 0; j < Nutrient::Count; ++j) {
        if (j != Nutrient::Ash)
            items << nutrients.byIndex(j).shortName;
    }
    return items;
}

int StatisticsRun::nutrientOfItem(int item)
{
    if (item <= 0 || item >= Nutrient::Count)
        return -1;
    return item <= Nutrient::Ash ? item - 1 : item;
}

QStringList StatisticsRun::dietFiles(const QString& folder)
{
    return QDir(folder).entryList({u"*.diet"_s}, QDir::Files, QDir::Name);
}

void StatisticsRun::askQuestions(Program& program, StatisticsOptions& options)
{
    Dialogs& d = program.dialogs();
    if (options.kind == StatisticsOptions::Detail)
        options.mealSumsOnly = d.askYesNo(u"Enbart måltidssummor?"_s) == Dialogs::Answer::Yes;
    else if (options.kind == StatisticsOptions::Sources)
        options.summed = d.askYesNo(u"Enbart sammanställning?"_s) == Dialogs::Answer::Yes;
}

QString StatisticsRun::mealName(int meal) const
{
    if (m_program.registration().wholeDay && meal == 0)
        return MealNames::wholeDay(m_program.language());
    // The meal names follow the language ("Morgenmad", "Frokost", ... in Danish).
    return MealNames::name(m_program.language(), meal, m_program.settings().longBreakfastName);
}

void StatisticsRun::appendValue(QString& line, int nutrient, float v) const
{
    NumberFormat::appendFixedComma(line, v < 0 ? 0.0 : double(v),
                                   m_program.nutrients().byIndex(nutrient).decimals);
    line += u';';
}

void StatisticsRun::addDetailLines(const QString& file, const StatisticsOptions& o, QStringList& out) const
{
    const Registration& reg = m_program.registration();
    const MealTotals& t = m_program.totals();
    for (int d = 0; d < Registration::Days; ++d) {
        const QString day = SkvField::text(reg.dayNames[std::size_t(d)]);
        for (int m = 0; m < Registration::Meals; ++m) {
            const QString meal = SkvField::text(mealName(m));
            if (!o.mealSumsOnly) {
                const int end = reg.usedEnd(d, m);
                for (int r = Registration::FirstRow; r < end; ++r) {
                    const MealRow& row = reg.at(d, m, r);
                    if (!row.inUse())
                        continue;
                    QString line = file + u';' + day + u';' + meal + u';' +
                                   SkvField::text(row.code.toString()) + u';' +
                                   SkvField::text(row.name.toString()) + u';' +
                                   NumberFormat::fixed(double(row.grams), 0) + u';';
                    for (int j = 0; j < Nutrient::Count; ++j) {
                        if (o.selected[std::size_t(j)])
                            appendValue(line, j, row.nutrients[std::size_t(j)] * row.grams / 100.0f);
                    }
                    out << line;
                }
            }
            const MealTotals::Values& sum = t.mealSum[std::size_t(d)][std::size_t(m)];
            if (sum[Nutrient::EnergyKj] > SumThreshold) {
                QString line = file + u';' + day + u';' + meal + u";Maltidsumma;;;"_s;
                for (int j = 0; j < Nutrient::Count; ++j) {
                    if (o.selected[std::size_t(j)])
                        appendValue(line, j, sum[std::size_t(j)]);
                }
                out << line;
            }
        }
        const MealTotals::Values& daySum = t.daySum[std::size_t(d)];
        if (!o.mealSumsOnly && daySum[Nutrient::EnergyKj] > SumThreshold) {
            QString line = file + u';' + day + u";Dagsumma;;;;"_s;
            for (int j = 0; j < Nutrient::Count; ++j) {
                if (o.selected[std::size_t(j)])
                    appendValue(line, j, daySum[std::size_t(j)]);
            }
            out << line;
        }
    }
}

void StatisticsRun::addDaySumLines(const QString& file, const StatisticsOptions& o, QStringList& out) const
{
    const Registration& reg = m_program.registration();
    const MealTotals& t = m_program.totals();
    for (int d = 0; d < Registration::Days; ++d) {
        const MealTotals::Values& s = t.daySum[std::size_t(d)];
        if (s[Nutrient::EnergyKj] <= SumThreshold)
            continue;
        QString line = file + u';' + SkvField::text(reg.dayNames[std::size_t(d)]) + u';';
        for (int j = 0; j < Nutrient::Count; ++j) {
            if (o.selected[std::size_t(j)])
                appendValue(line, j, s[std::size_t(j)]);
        }
        out << line;
    }
}

void StatisticsRun::addAverageLine(const QString& file, const StatisticsOptions& o, QStringList& out) const
{
    const MealTotals& t = m_program.totals();
    QString line = file + u";;"_s;
    for (int j = 0; j < Nutrient::Count; ++j) {
        if (o.selected[std::size_t(j)])
            appendValue(line, j, t.periodAverage[std::size_t(j)]);
    }
    // The period's fatty-acid grams per day and their ratio, as the fat
    // composition view shows them.
    const double n3 = omega3(t.periodAverage);
    const double n6 = omega6(t.periodAverage);
    const double ratio = n3 > 0.01 ? n6 / n3 : 0.0;
    const EnergyShares& e = t.periodEnergy;
    const double values[] = {n3,
                             n6,
                             e[EnergyShares::Protein],
                             e[EnergyShares::Fat],
                             e[EnergyShares::Carbohydrate],
                             e[EnergyShares::Saturated],
                             e[EnergyShares::Monounsaturated],
                             e[EnergyShares::Polyunsaturated],
                             e[EnergyShares::Alcohol],
                             e[EnergyShares::Omega3],
                             e[EnergyShares::Omega6],
                             ratio};
    for (double v : values)
        line += shareText(v) + u';';
    out << line;
}

void StatisticsRun::addSources(int nutrient)
{
    const Registration& reg = m_program.registration();
    const MealTotals& t = m_program.totals();
    for (int d = 0; d < Registration::Days; ++d) {
        for (int m = 0; m < Registration::Meals; ++m) {
            if (t.mealSum[std::size_t(d)][std::size_t(m)][Nutrient::EnergyKj] <= SumThreshold)
                continue;
            const int end = reg.usedEnd(d, m);
            for (int r = Registration::FirstRow; r < end; ++r) {
                const MealRow& row = reg.at(d, m, r);
                if (!row.inUse())
                    continue;
                const float g = row.grams;
                float a = nutrient < 0 ? g : row.nutrients[std::size_t(nutrient)] * 0.01f * g;
                if (a < 0.00001f)
                    a = 0;
                const QString name = row.name.toString();
                const auto it = m_sourceIndex.constFind(name);
                if (it != m_sourceIndex.constEnd()) {
                    SourceEntry& e = m_sources[std::size_t(*it)];
                    e.grams += g;
                    e.amount += a;
                } else if (int(m_sources.size()) < SourceCapacity) {
                    m_sourceIndex.insert(name, int(m_sources.size()));
                    m_sources.push_back({name, row.code.toString().left(22), g, a});
                }
            }
        }
    }
}

QStringList StatisticsRun::sourceTexts(int nutrient) const
{
    const int decimals = nutrient < 0 ? 0 : m_program.nutrients().byIndex(nutrient).decimals;
    QStringList texts;
    for (const SourceEntry& e : m_sources) {
        if (e.name.isEmpty() || e.grams <= 0.1f)
            continue;
        texts << NumberFormat::fixedWidth(double(e.amount), 8, decimals) + u';' +
                     NumberFormat::fixed(double(e.grams), 0) + u';' + SkvField::text(e.code) + u';' +
                     SkvField::text(e.name);
    }
    // The right-aligned amounts sort as numbers; written largest first.
    std::sort(texts.begin(), texts.end(), [](const QString& a, const QString& b) { return a > b; });
    return texts;
}

StatisticsRun::Result StatisticsRun::run(const QString& folder, const QStringList& files,
                                         const StatisticsOptions& o)
{
    Result result;
    result.files = int(files.size());
    const QString date =
        o.date.isEmpty() ? QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat) : o.date;
    const QString folderText = SkvField::text(QDir::toNativeSeparators(QDir(folder).absolutePath()));
    const int nutrient = nutrientOfItem(o.sourceItem);
    const QString nutrientName =
        nutrient < 0 ? QString() : SkvField::text(m_program.nutrients().byIndex(nutrient).shortName);
    Dialogs& dialogs = m_program.dialogs();
    Registration& reg = m_program.registration();

    m_files.foodSource().refresh();
    QStringList out;
    m_sources.clear();
    m_sourceIndex.clear();

    for (int i = 0; i < int(files.size()); ++i) {
        const QString& file = files.at(i);
        if (onProgress)
            onProgress(i, int(files.size()), file);
        dialogs.status(u"%1 (%2 av %3)"_s.arg(file).arg(i + 1).arg(files.size()));
        if (reg.modified) {
            if (!m_program.newCalculation()) {
                dialogs.status(QString());
                return result;
            }
        } else {
            m_program.clearRegistration();
        }
        // Opened as "Hämta beräkning" opens it: day names, norm and the
        // norm tool's side file included.
        const QString path = QDir(folder).filePath(file);
        const DietFormat::ReadResult r = m_files.readRegistration(path);
        if (r.status == DietFormat::ReadResult::Status::OlderLayout) {
            m_program.recalculateAll();
            dialogs.status(QString());
            return result;
        }
        if (r.status == DietFormat::ReadResult::Status::Ok) {
            m_files.setOpenedTitles(path, r.date);
        } else {
            if (dialogs.askYesNo(u"Kan inte läsa filen:   %1   Vill du fortsätta?"_s.arg(file)) !=
                Dialogs::Answer::Yes) {
                m_program.recalculateAll();
                dialogs.status(QString());
                return result;
            }
            ++result.readErrors;
        }
        // Also a file read with errors: its own sums, never the last file's.
        m_program.recalculateAll();
        reg.currentColumn = 4;
        rebuildMealListsFrom(reg, m_program.userLists());
        if (m_files.onRegistrationOpened)
            m_files.onRegistrationOpened();
        reg.modified = false;

        // The file name as a field of the output.
        const QString fileField = SkvField::text(file);
        switch (o.kind) {
        case StatisticsOptions::Detail:
        case StatisticsOptions::DaySums:
        case StatisticsOptions::DayAverages:
            if (i == 0) {
                out.clear();
                QString header = o.kind == StatisticsOptions::Detail
                                     ? u"Identitet;Dag;Måltid;kod;livsmedel;gram;"_s
                                     : u"Identitet;DAG;"_s;
                for (int j = 0; j < Nutrient::Count; ++j) {
                    if (o.selected[std::size_t(j)])
                        header += SkvField::text(m_program.nutrients().byIndex(j).shortName) + u';';
                }
                if (o.kind == StatisticsOptions::DayAverages)
                    header += u"OMEGA3 g;OMEGA6 g;PROT%;FETT%;KOLH%;SFA%;MUFA%;PUFA%;ALKO%;N3%;N6%;N6/N3;"_s;
                out << header;
            }
            if (o.kind == StatisticsOptions::Detail)
                addDetailLines(fileField, o, out);
            else if (o.kind == StatisticsOptions::DaySums)
                addDaySumLines(fileField, o, out);
            else
                addAverageLine(fileField, o, out);
            break;
        case StatisticsOptions::Sources:
            if (!o.summed) {
                m_sources.clear();
                m_sourceIndex.clear();
            }
            addSources(nutrient);
            if (!o.summed) {
                if (nutrient >= 0) {
                    if (i == 0) {
                        out << u";;"_s + date + u" Mapp "_s + folderText;
                        out << u"fil;"_s + nutrientName + u";gram;Kod;Livsmedel"_s;
                    } else {
                        out << u" ; ; ;"_s;
                    }
                } else {
                    out << u"filnr;gram;gram;Kod;Livsmedel"_s;
                }
                for (const QString& text : sourceTexts(nutrient))
                    out << fileField + u';' + text;
            }
            break;
        default:
            break;
        }
    }
    dialogs.status(QString());

    if (o.kind == StatisticsOptions::Sources && o.summed) {
        out.clear();
        if (nutrient >= 0) {
            out << u";;"_s + date + u" Mapp "_s + folderText + u" Summa "_s + QString::number(files.size()) +
                       u" registreringar"_s;
            out << nutrientName + u";gram;Kod;Livsmedel"_s;
        } else {
            out << u"gram;gram;livsmedel"_s;
        }
        out << sourceTexts(nutrient);
    }
    const QString outPath = QDir(folder).filePath(outputFileName());
    if (!TextFile::writeLines(outPath, out)) {
        dialogs.message(u"Kan ej skriva filen %1"_s.arg(QDir::toNativeSeparators(outPath)));
        return result;
    }
    result.written = true;
    result.lines = int(out.size());
    result.completion = u"Statistics for %1 files are stored in the file STATISTIK.SKV"_s.arg(files.size());
    return result;
}
