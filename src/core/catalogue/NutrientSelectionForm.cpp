#include "catalogue/NutrientSelectionForm.h"

#include "catalogue/NutrientList.h"
#include "base/Dialogs.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace
{

const QString SelectionFilter = u"nvval (*.nvval)"_s;

QString withSelectionExtension(const QString& path)
{
    const QFileInfo info(path);
    if (info.suffix().compare(u"nvval"_s, Qt::CaseInsensitive) == 0)
        return path;
    return QDir(info.path()).filePath(info.completeBaseName() + u".nvval"_s);
}

} // namespace

NutrientSelectionForm::NutrientSelectionForm(NutrientSelection& selection, Dialogs& dialogs)
    : m_selection(selection), m_dialogs(dialogs)
{
    tickFromSelection();
}

bool NutrientSelectionForm::hasBox(int number)
{
    return number >= Nutrient::FirstNumber && number <= Nutrient::LastNumber && number != AshNumber;
}

QString NutrientSelectionForm::caption(int number, const NutrientList& names)
{
    static const QStringList fixed = {
        u"kJ"_s,
        u"kcal"_s,
        u"vatten g"_s,
        QString(),
        u"prot g"_s,
        u"fett g"_s,
        u"kolhydrater g"_s,
        u"retinol ug"_s,
        u"karoten ug"_s,
        u"retinol ekv ug"_s,
        u"D-vit ug"_s,
        u"tokoferol mg"_s,
        u"tiamin mg"_s,
        u"C-vit mg"_s,
        u"riboflavin mg"_s,
        u"niacin mg"_s,
        u"niacin ekv mg"_s,
        u"B6 mg"_s,
        u"B12 ug"_s,
        u"kalcium mg"_s,
        u"fosf mg"_s,
        u"järn mg"_s,
        u"magnesium mg"_s,
        u"natrium mg"_s,
        u"kalium mg"_s,
        u"zink mg"_s,
        u"fett mättat g"_s,
        u"fett enkelomättat g"_s,
        u"fett fleromättat g"_s,
        u"kolesterol mg"_s,
        u"monosackarider g"_s,
        u"disackarider g"_s,
        u"sackaros g"_s,
        u"fiber g"_s,
        u"alkohol g"_s,
        u"F4:0, smörsyra g"_s,
        u"F120, laurinsyra g"_s,
        u"F140, myristinsyra g"_s,
        u"F160, palmitinsyra g"_s,
        u"F180, stearinsyra g"_s,
        u"F200, arakidinsyra g"_s,
        u"F161, palmitoljesyra g"_s,
        u"F181, oljesyra g"_s,
        u"F182, linolsyra g"_s,
        u"F183, linolensyra g"_s,
        u"F204, arakidonsyra g"_s,
        u"F205, eikosapentaensyra g"_s,
        u"F225, dokosapentaensyra g"_s,
        u"F226, dekosahexaensyra"_s,
        u"folacin ug"_s,
        u"selen ug"_s,
    };
    if (!hasBox(number))
        return {};
    if (number < NutrientSelection::FirstAminoNumber)
        return fixed.value(number - Nutrient::FirstNumber);
    const NutrientInfo& info = names.byNumber(number);
    if (number <= 83)
        return info.label;
    // The extra nutrients carry whatever the nutrient names file calls them.
    const QString reserve = u"Reserv %1"_s.arg(number - 83);
    if (info.label.isEmpty() || info.label.startsWith(u"extra"_s, Qt::CaseInsensitive))
        return reserve;
    return info.label;
}

bool NutrientSelectionForm::aminoHeadingVisible(const NutrientList& names)
{
    return names.byNumber(NutrientSelection::FirstAminoNumber).label.contains(u"ILE"_s);
}

bool NutrientSelectionForm::isTicked(int number) const
{
    return hasBox(number) && m_ticked[std::size_t(number)];
}

void NutrientSelectionForm::setTicked(int number, bool ticked)
{
    if (hasBox(number))
        m_ticked[std::size_t(number)] = ticked;
}

void NutrientSelectionForm::tickFromSelection()
{
    m_ticked.fill(false);
    for (int n : m_selection.numbers())
        setTicked(n, true);
}

void NutrientSelectionForm::loadSelection(const QString& path)
{
    m_selection.load(path);
    tickFromSelection();
}

bool NutrientSelectionForm::saveSelection(const QString& path)
{
    m_selection.clear();
    for (int n = Nutrient::FirstNumber; n <= Nutrient::LastNumber; ++n) {
        if (isTicked(n))
            m_selection.set(n, true);
    }
    return m_selection.save(path);
}

void NutrientSelectionForm::confirm(const QString& registrationFolder)
{
    saveSelection(QDir(registrationFolder).filePath(u"nvval.txt"_s));
}

bool NutrientSelectionForm::saveAs(const QString& registrationFolder)
{
    const QString chosen = m_dialogs.saveFileName(
        {u"Spara valda näringsämnen"_s, SelectionFilter, registrationFolder, QString(), false});
    if (chosen.isEmpty())
        return false;
    // The question is about the file written, with its extension.
    if (!m_dialogs.askReplaceExisting(withSelectionExtension(chosen)))
        return false;
    if (!saveSelection(withSelectionExtension(chosen)))
        m_dialogs.message(
            u"Kunde inte spara %1"_s.arg(QDir::toNativeSeparators(withSelectionExtension(chosen))));
    return true;
}

bool NutrientSelectionForm::open(const QString& registrationFolder)
{
    const QString chosen = m_dialogs.openFileName(
        {u"Hämta näringsämnesgrupp"_s, SelectionFilter, registrationFolder, QString()});
    if (chosen.isEmpty())
        return false;
    loadSelection(withSelectionExtension(chosen));
    return true;
}
