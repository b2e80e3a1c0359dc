#pragma once

#include "catalogue/Nutrients.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

class Program;
class RegistrationFiles;
class NutrientList;

// The choices of a statistics run ("Skapa statistikfil").
struct StatisticsOptions {
    enum Kind : int { Detail = 0, DaySums = 1, DayAverages = 2, Sources = 3 };
    int kind = DaySums;
    // Kind 0: only the meal sums ("Enbart måltidssummor?").
    bool mealSumsOnly = false;
    // Kind 3: one table over all files ("Enbart sammanställning?"), or one per file.
    bool summed = true;
    // Kind 3: the item of the nutrient list: 0 weight, then the nutrients
    // without ash (items 1-3 nutrients 0-2, item k >= 4 nutrient k).
    int sourceItem = 4;
    // The nutrients that become columns (kinds 0-2).
    std::array<bool, Nutrient::Count> selected{};
    // The date written in the sources table's heading; today when empty.
    QString date;
};

// Turns a folder of registrations into "statistik.skv". Each file is read
// into the program's registration exactly as opening does (its norm and the
// norm tool's side file included), recalculated, and its lines added.
class StatisticsRun
{
public:
    static constexpr int SourceCapacity = 801;
    static QString outputFileName() { return QStringLiteral("statistik.skv"); }

    StatisticsRun(Program& program, RegistrationFiles& files);

    // The items of the sources nutrient list: "Vikt", then every nutrient's
    // name except ash.
    static QStringList sourceItems(const NutrientList& nutrients);
    // The nutrient index of an item; -1 for weight.
    static int nutrientOfItem(int item);
    // The ".diet" files of a folder (names without folder), in name order.
    static QStringList dietFiles(const QString& folder);

    // The questions asked before a run of kinds 0 and 3.
    static void askQuestions(Program& program, StatisticsOptions& options);

    struct Result {
        bool written = false;
        int files = 0;      // files in the folder
        int lines = 0;      // lines written
        int readErrors = 0; // files read with errors and still counted
        QString completion; // "Statistics for N files are stored in the file STATISTIK.SKV"
    };
    // Runs over `files` of `folder` and writes "statistik.skv" there. Nothing
    // is written when the run is stopped (a cancelled save question, No to a
    // read error, a file of the older layout) or the file cannot be written.
    Result run(const QString& folder, const QStringList& files, const StatisticsOptions& options);

    // Called before each file with its position and name.
    std::function<void(int position, int count, const QString& fileName)> onProgress;

private:
    struct SourceEntry {
        QString name;
        QString code;
        float grams = 0;
        float amount = 0;
    };

    void addDetailLines(const QString& file, const StatisticsOptions& o, QStringList& out) const;
    void addDaySumLines(const QString& file, const StatisticsOptions& o, QStringList& out) const;
    void addAverageLine(const QString& file, const StatisticsOptions& o, QStringList& out) const;
    void addSources(int nutrient);
    QStringList sourceTexts(int nutrient) const;
    QString mealName(int meal) const;
    // The value and its ";" appended to a line.
    void appendValue(QString& line, int nutrient, float v) const;

    Program& m_program;
    RegistrationFiles& m_files;
    std::vector<SourceEntry> m_sources;
    QHash<QString, int> m_sourceIndex;
};
