// The user's lists: the input is cut at NUL bytes into "favoriter.txt",
// "senasteFiler.txt", "senaste.txt" and "smartSoek.txt". The lists read are
// then checked: sorted, one entry per name, the limits kept. The favourites
// and recent foods are also read pair by pair through `add`, the way a user
// builds them, and must come out the same as the file reading (which takes a
// quicker path for long files).
#include "catalogue/NameOrder.h"
#include "lists/UserLists.h"
#include "text/Cp1252.h"
#include "text/TextFile.h"

#include "FuzzFolder.h"

#include <QSet>
#include <cstddef>
#include <cstdint>

namespace
{

void checkList(const FoodPairList& list)
{
    if (list.limit() >= 0 && list.size() > list.limit())
        __builtin_trap();
    QSet<QString> names;
    const std::vector<FoodListItem>& items = list.items();
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (names.contains(items[k].text))
            __builtin_trap();
        names.insert(items[k].text);
        if (k > 0 && NameOrder::less(items[k].text, items[k - 1].text))
            __builtin_trap();
    }
}

// The list a user would have after adding the file's pairs one by one.
FoodPairList addedOneByOne(const QStringList& lines, int limit)
{
    FoodPairList list(limit);
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2)
        list.add(lines[i], lines[i + 1]);
    return list;
}

bool sameItems(const FoodPairList& a, const FoodPairList& b)
{
    if (a.size() != b.size())
        return false;
    for (int k = 0; k < a.size(); ++k) {
        if (a.items()[std::size_t(k)].text != b.items()[std::size_t(k)].text ||
            a.items()[std::size_t(k)].line != b.items()[std::size_t(k)].line)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const char16_t* const names[] = {UserLists::FavouritesFile, UserLists::RecentFilesFile,
                                            UserLists::RecentFoodsFile, UserLists::SmartSearchFile};
    const FuzzFolder& folder = FuzzFolder::instance();
    folder.clear();
    const QList<QByteArray> parts = fuzzParts(fuzzBytes(data, size), 4);
    for (int i = 0; i < 4; ++i) {
        if (!parts[i].isEmpty())
            folder.write(QString::fromUtf16(names[i]), parts[i]);
    }
    UserLists lists;
    lists.read(folder.path());
    checkList(lists.favourites);
    checkList(lists.recentFoods);
    if (lists.recentFiles.names().contains(QString()) ||
        lists.recentFiles.toLines().size() > RecentFiles::MaxWritten)
        __builtin_trap();
    if (lists.smartSearch.toLines().size() != SmartSearchMemory::LineCount)
        __builtin_trap();

    const auto linesOf = [](const QByteArray& bytes) {
        QStringList lines;
        for (const QByteArray& l : TextFile::splitLines(bytes))
            lines.append(Cp1252::decode(l));
        return lines;
    };
    if (!sameItems(lists.favourites, addedOneByOne(linesOf(parts[0]), FoodPairList::Unlimited)))
        __builtin_trap();
    if (!sameItems(lists.recentFoods, addedOneByOne(linesOf(parts[2]), FoodPairList::RecentLimit)))
        __builtin_trap();

    // Adding to what was read keeps the order and the limits.
    lists.noteFoodAdded(QStringLiteral("Ägg kokt"), QStringLiteral("Ägg kokt{1_234}1@st"), 3);
    checkList(lists.recentFoods);
    checkList(lists.mealList(UserLists::MealType::Snack));
    return 0;
}
