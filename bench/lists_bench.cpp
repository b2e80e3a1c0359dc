#include "lists_bench.h"

#include "Bench.h"

#include "TestFolder.h"
#include "lists/UserLists.h"
#include "text/TextFile.h"

#include <algorithm>
#include <random>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

double readMs(bool shuffled)
{
    std::vector<int> order(20000);
    for (int i = 0; i < int(order.size()); ++i)
        order[std::size_t(i)] = i;
    if (shuffled)
        std::shuffle(order.begin(), order.end(), std::mt19937(4711));
    QStringList lines;
    lines.reserve(40000);
    for (int i : order) {
        const QString name = u"Livsmedel %1 kokt"_s.arg(i, 5, 10, QChar(u'0'));
        lines << name << name + u"{1_%1}100@port"_s.arg(i);
    }
    TestFolder folder(false);
    TextFile::writeLines(folder.filePath(QString::fromUtf16(UserLists::FavouritesFile)), lines);
    return Bench::medianMs(
        [&] {
            UserLists lists;
            lists.read(folder.path());
        },
        5);
}

} // namespace

void benchFavourites40000()
{
    Bench::report("favourites_40000_lines_ms", readMs(false), "ms");
    Bench::report("favourites_40000_shuffled_ms", readMs(true), "ms");
}
