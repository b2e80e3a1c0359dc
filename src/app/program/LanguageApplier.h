#pragma once

#include <QString>

class MainWindow;
class QObject;
class QWidget;

// The language switch on the windows: puts the texts of "sprak.skv" on the
// main window and the pack's texts and show/hide settings on the windows,
// finding every element by its object name. Nothing is re-created; an
// element neither file covers keeps what it shows.
namespace LanguageApplier
{

// `ApplyLanguage`: reads the files for `name`, re-texts the windows and
// tells the user when a file is missing or faulty (the texts applied before
// the faulty line stay, the rest keep what they showed).
void applyLanguage(MainWindow& window, const QString& name);

// The menu items "Svenska", "English", "Dansk" and "Norsk": each sets the
// language number and name, applies the language and switches Qt's own
// dialog texts to it.
void connectLanguageMenu(MainWindow& window);

// The start language from the country code of "country.txt".
void applyStartLanguage(MainWindow& window);

// Puts one value on the element `objectName` of `root`'s window: a caption
// ("text"), a tooltip, or shown/hidden ("visible", "1"/"0"). False when the
// window has no such element.
bool setElement(QWidget* root, const QString& objectName, const QString& property, const QString& value);

} // namespace LanguageApplier
