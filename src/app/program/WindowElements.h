#pragma once

#include <QList>
#include <QString>

class QObject;
class QWidget;

// The texts a user reads on the program's windows, found the way the
// language packs address them: the window's object name, the element's
// object name and the property ("text" for a caption, a menu title, a
// chart's title or the window title; "tooltip"; "column<N>" for a grid's
// column title). The language switch puts texts through `set`; the pack
// tests read them back through `collect`.
namespace WindowElements
{

struct Text {
    QString window;
    QString element;
    QString property;
    QString text;
};

// The window an element belongs to: its nearest ancestor that is a window
// and not a pop-up menu (a menu's items belong to the window of its menu bar).
QWidget* ownerWindow(QObject* element);

// The windows of the program: `main` and every window it owns, in creation order.
QList<QWidget*> programWindows(QWidget* main);

// The element `objectName` of `window` (the window itself when it has that name).
QObject* find(QWidget* window, const QString& objectName);

// Every named element's readable texts in `window`: captions, titles,
// tooltips and grid column titles that hold at least one letter.
QList<Text> collect(QWidget* window);

// The current value of one property of an element, empty when the element
// has no such text.
QString read(QObject* element, const QString& property);

// Puts `value` on one property; "visible" ("1"/"0") shows or hides the
// element. False when the element has no such property.
bool set(QObject* element, const QString& property, const QString& value);

} // namespace WindowElements
