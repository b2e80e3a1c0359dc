#pragma once

#include <QString>
#include <QStringList>

// The food groups of the national table, for the group selector. The full list
// is kept so that the visible one can be rebuilt when the country switches
// change.
class FoodGroupList
{
public:
    // The selector's first item, with a leading blank so that it sorts first.
    static QString defaultCaption();

    // Starts a new list: the caption and "Bröd".
    void begin(const QString& caption);
    // Adds a national record's group when it is not empty and not yet listed.
    void addGroup(const QString& group);

    // Every group, sorted, caption first.
    const QStringList& all() const { return m_all; }

    // The visible list for the country switches: Norwegian groups (those
    // containing "/No") only while Norwegian food is shown, the others only
    // while Swedish food is shown.
    QStringList visible(const QString& caption, bool swedish, bool norwegian) const;

private:
    QStringList m_all;
    QString m_caption;
};
