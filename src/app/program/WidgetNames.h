#pragma once

#include <QString>

// The object name of a menu item: its caption without diacritics, blanks and
// punctuation, and a number ("Hämta beräkning" -> "Hmtaberkning1"), so tests
// and the language switch find every item by one rule.
inline QString menuObjectName(const QString& caption, int number = 1)
{
    QString name;
    for (const QChar c : caption) {
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
            name.append(c);
    }
    return name + QString::number(number);
}

// Gives a widget created inside an expression its object name, so the
// language packs and the tests can address it: `named(new QLabel(...), u"Label1"_s)`.
template <typename Widget> Widget* named(Widget* widget, const QString& objectName)
{
    widget->setObjectName(objectName);
    return widget;
}
