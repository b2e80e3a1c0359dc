#include "printing/ReportTexts.h"

#include "lang/LanguageText.h"

ReportTexts ReportTexts::of(const LanguageState& language)
{
    ReportTexts t;
    for (QString* s : {&t.page, &t.notesTitle, &t.actualPie, &t.idealPie, &t.protein, &t.fat, &t.carbohydrate,
                       &t.alcohol, &t.dayCurve})
        *s = languageText(language, *s);
    return t;
}
