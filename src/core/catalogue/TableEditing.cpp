#include "catalogue/TableEditing.h"

#include "lang/LanguageText.h"
#include "base/Dialogs.h"
#include "settings/StartupSettings.h"

#include <array>

using namespace Qt::StringLiterals;

namespace TableEditing
{
namespace
{

std::array<TableWindowInfo, 4> buildInfos()
{
    const QString readOnly = u"För kunna skriva i tabellen måste du först klicka på knappen %1."_s;
    return {{
        {TableWindowKind::National,
         u"FormTab"_s,
         u"Näring per 100 gram"_s,
         u"livtab100"_s,
         u"Ändra i livsmedelstabellen."_s,
         readOnly.arg(u"Ändra i livsmedelstabellen"_s),
         {u"Efter ändring ska du klicka på en annan rad för att ändringen ska sparas."_s,
          u"Ändringen träder i kraft nästa gång programmet startas."_s},
         u"En måltidsrad får de nya värdena nästa gång livsmedlet läggs in."_s,
         Protection::Confirmation},
        {TableWindowKind::Manufacturers,
         u"FormFabrikant"_s,
         u"Fabrikanter, näring per 100g"_s,
         u"fabrikant"_s,
         u"Ändra i fabrikanttabellen."_s,
         readOnly.arg(u"Ändra i fabrikanttabellen"_s),
         {u"När du ändrat på en rad ska du klicka på raden ovan eller under den du ändrat i"_s,
          u"för att ändringen ska sparas permanent."_s,
          u"Du måste starta om programmet för att ändringar ska träda i kraft."_s},
         u"En måltidsrad får de nya värdena nästa gång livsmedlet läggs in."_s,
         Protection::Confirmation},
        {TableWindowKind::Own,
         u"FormEgna"_s,
         u"Egna livsmedel, näring per 100g"_s,
         u"egna"_s,
         u"Ändra i egna tabellen."_s,
         readOnly.arg(u"Ändra i egnatabellen"_s),
         {u"När du ändrat på en rad ska du klicka på raden ovan eller under den "_s,
          u"du ändrat i för att ändringen ska sparas permanent."_s,
          u"CTRL+Delete tar bort markerat livsmedel."_s},
         u"Klicka på Klar när du är färdig: då syns ändringarna i livsmedelslistan direkt."_s,
         Protection::StoredPassword},
        {TableWindowKind::Commercial,
         u"FormDabas"_s,
         u"Commercial product, nutrion values per 100g"_s,
         u"dabas"_s,
         u"Ändra i DABAS-tabellen"_s,
         readOnly.arg(u"Ändra i DABAS-tabellen"_s),
         {u"När du ändrat på en rad ska du klicka på raden ovan för att ändringen ska sparas."_s},
         u"Ändringarna syns i livsmedelslistan nästa gång programmet startas."_s,
         Protection::FixedWord},
    }};
}

std::optional<QString> askPassword(Dialogs& dialogs)
{
    // The caption names no password: the prompt is seen by whoever stands
    // beside the screen.
    return dialogs.input(u"Ange lösenord"_s, u"LÖSENORD"_s, QString(), true);
}

} // namespace

const TableWindowInfo& info(TableWindowKind kind)
{
    static const std::array<TableWindowInfo, 4> infos = buildInfos();
    return infos[std::size_t(kind)];
}

QString storedPassword(const StartupSettings& settings)
{
    return settings.tablePassword.isEmpty() ? QString::fromLatin1(BuiltInPassword) : settings.tablePassword;
}

QString fixedWord(const StartupSettings& settings)
{
    return settings.tableWord.isEmpty() ? QString::fromLatin1(BuiltInPassword) : settings.tableWord;
}

QString upperAsciiLetters(const QString& text)
{
    QString out = text;
    for (QChar& c : out) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    }
    return out;
}

bool switchOnEditing(TableWindowKind kind, Dialogs& dialogs, const StartupSettings& settings,
                     const LanguageState* language)
{
    switch (info(kind).protection) {
    case Protection::Confirmation: {
        const QString question = u"Ändringar som du gör går ej att ångra, vill du fortsätta?"_s;
        return dialogs.askYesNoCancel(language ? languageText(*language, question) : question) ==
               Dialogs::Answer::Yes;
    }
    case Protection::StoredPassword: {
        const QString stored = storedPassword(settings);
        if (stored == u"ULVE"_s)
            return true;
        const std::optional<QString> typed = askPassword(dialogs);
        if (!typed)
            return false;
        if (upperAsciiLetters(*typed) != stored) {
            dialogs.message(u"Wrong password!"_s);
            return false;
        }
        return true;
    }
    case Protection::FixedWord: {
        const std::optional<QString> typed = askPassword(dialogs);
        if (!typed)
            return false;
        if (upperAsciiLetters(*typed) != fixedWord(settings)) {
            dialogs.message(u"Fel lösenord!"_s);
            return false;
        }
        return true;
    }
    }
    return false;
}

} // namespace TableEditing
