#pragma once

#include "lang/LanguageState.h"

#include <QString>

// A message, question, label or legend of the program in the current
// language. The key is the Swedish text the code was written with; the
// packs' "Texter" lines give each language's text for it, and a key no pack
// has set reads as the Swedish text itself. Long texts have short keys
// ("Mailtext"); `languageText(language, key, swedish)` gives those.
inline QString languageText(const LanguageState& language, const QString& swedish)
{
    return language.text(swedish, swedish);
}

inline QString languageText(const LanguageState& language, const QString& key, const QString& swedish)
{
    return language.text(key, swedish);
}
