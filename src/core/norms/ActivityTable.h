#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class Program;

// The activity table "aktiv.txt": one activity a line, "0;group;name;factor;",
// where the factor is the activity's energy cost as a multiple of the resting
// metabolic rate (its MET value). Read when the program starts; edited in
// "Aktivitetstabell" and written back whole.
class ActivityTable
{
public:
    static constexpr const char* FileName = "aktiv.txt";
    static constexpr int MaxActivities = 799;
    static inline const QString AllGroups = QStringLiteral(" Alla grupper");

    struct Activity {
        QString name;
        QString factor; // as written; read with ParseLenientNumber
        QString group;
    };

    // Reads the file; a missing file leaves an empty table. Lines whose name
    // has two characters or fewer are left out, and at most 799 are read.
    bool read(const QString& path);
    // The editor's "Spara": every activity whose name is longer than two
    // characters. False when the file could not be written.
    static bool write(const QString& path, const std::vector<Activity>& activities);

    const std::vector<Activity>& activities() const { return m_activities; }

    // " Alla grupper" and every group of the table once (case ignored), sorted.
    QStringList groups() const;
    // The picker's lines for a group: "name (factor)", sorted.
    QStringList pickerLines(const QString& group) const;
    // The factor of a picker line; nothing found gives "".
    QString factorOfPickerLine(const QString& line) const;

private:
    std::vector<Activity> m_activities;
};
