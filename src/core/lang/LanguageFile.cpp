#include "lang/LanguageFile.h"

#include "text/Cp1252.h"
#include "text/TextFile.h"

#include <QFileInfo>
#include <array>

using namespace Qt::StringLiterals;

namespace LanguageFile
{

namespace
{
// Numbers 1-71 of the main window. Numbers 51-54 address the same buttons as
// 5, 6, 8 and 9; 27 is not used. The menu headings carry the object names of
// this program's menu bar.
const std::array<const char*, 72> ObjectNames = {
    "", // 0 addresses nothing
    "SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton4", "SpeedButton5", "SpeedButton6",
    "SpeedButton7", "SpeedButton8", "SpeedButton9",
    // 10-19: the main menu headings and the about item
    "Arkiv1", "Redigera1", "Normer1", "Vljnringsmnen1", "Nringstoppen1", "Register1", "Language1", "wwwInfo1",
    "Hjlp1", "Om1",
    // 20-26
    "Nyberkning1", "Hmtaberkning1", "SparaBerkning1", "Tidigareberkningar1", "Mailaberkning1", "Utskrift1",
    "Utskriftrecept1",
    "", // 27 not used
    // 28-36
    "Utskrifttillstatistikfil1", "Infoomdennaberkning1", "Recept1", "Lgguppreceptiartikelregistret1",
    "Divideranerettrecept1", "Instllningar1", "Raderaberkningar1", "Kopieradennamltid1", "Klistrainmltid1",
    // 37-41
    "StandardnormerSNR1", "Aktiviteter1", "Angesjlvnskadenergifrbrukning1", "PersonlignormBMI1",
    "Perkgkroppsvikt1",
    // 42-47
    "Nationelladatabaser1", "Fabrikanter1", "Egna1", "Dabaslivsmedelsfretag1", "Receptegna1",
    "Receptallmnna1",
    // 48-50
    "Button6", "ButtonBytAlla", "ButtonAngra",
    // 51-56
    "SpeedButton5", "SpeedButton6", "SpeedButton8", "SpeedButton9", "SpeedButton10", "SpeedButton11",
    // 57-60
    "CheckBoxSvensk", "CheckBoxNorsk", "CheckBoxDansk", "CheckboxAlkohol",
    // 61-70
    "ButtonFavoriter", "ButtonSenaste", "ButtonVisaSiffror", "Button8", "ButtonFett", "ButtonNvPerKg",
    "ButtonEnergiCirkel", "ButtonGram", "ButtonSalt", "ButtonNv100g",
    // 71
    "Label2"};
} // namespace

QString objectNameOf(int number)
{
    if (number < 0 || number >= int(ObjectNames.size()))
        return {};
    return QString::fromLatin1(ObjectNames[std::size_t(number)]);
}

Result parse(const QByteArray& bytes, int languageNumber, const QString& fileName)
{
    Result result;
    if (languageNumber < 1 || languageNumber > 4) {
        result.error = u"%1: okänt språk nummer %2."_s.arg(fileName).arg(languageNumber);
        return result;
    }
    const QList<QByteArray> lines = TextFile::splitLines(bytes);
    // Line 1 is the header.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString line = Cp1252::decode(lines[i]);
        // A blank line (an editor's trailing one) carries nothing.
        if (line.trimmed().isEmpty())
            continue;
        const QStringList fields = (line + u";;;"_s).split(u';');
        bool ok = false;
        const int number = fields[0].trimmed().toInt(&ok);
        if (!ok) {
            result.error =
                u"Fel i %1 på rad %2: \"%3\" är inget elementnummer. Språkbytet avbröts vid den raden."_s
                    .arg(fileName)
                    .arg(i + 1)
                    .arg(fields[0].left(40));
            return result;
        }
        const qsizetype field = 1 + languageNumber;
        const QString text = field < fields.size() ? fields[field] : QString();
        if (text.isEmpty())
            continue;
        const QString name = objectNameOf(number);
        if (name.isEmpty())
            continue;
        result.texts.append({number, name, text});
    }
    return result;
}

Result read(const QString& path, int languageNumber)
{
    const QString fileName = QFileInfo(path).fileName();
    const std::optional<QByteArray> bytes = TextFile::readBytes(path);
    if (!bytes) {
        Result result;
        result.error = u"Språkfilen %1 kunde inte läsas (%2). Texterna behålls."_s.arg(fileName, path);
        return result;
    }
    return parse(*bytes, languageNumber, fileName);
}

} // namespace LanguageFile
