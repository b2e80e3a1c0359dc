#pragma once

#include <QChar>
#include <QString>

// Qt's own texts (the buttons of message boxes, the file dialogs, the
// context menus of text fields) in the program's language. They come from
// the translation files of the Qt installation, found through
// QLibraryInfo::TranslationsPath; the language switch calls install again.
namespace QtTranslations
{

// The language code for a country code of the settings ("S" Swedish,
// "D" Danish, "N" Norwegian, "E" English; anything else Swedish).
QString languageOfCountry(QChar countryCode);

// Replaces Qt's translations installed before by those for `language`
// ("sv", "da", "nb", "en"). English needs none. False when no file for the
// language was found (Qt's English texts are then shown).
bool install(const QString& language);

// The folder searched, for messages.
QString folder();

} // namespace QtTranslations
