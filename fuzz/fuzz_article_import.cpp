// The supplier-file reader of the article import: any bytes give either a
// whole-file error or a preview whose records are complete and whose codes
// appear once; every rejected row names a line of the file.
#include "catalogue/ArticleImport.h"
#include "tables/TableLayout.h"
#include "tables/TableStore.h"

#include <QSet>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    // No database: no codes in the table. Never destroyed, so that it does
    // not outlive Qt's SQL state at exit.
    static const TableStore& noDatabase = *new TableStore;
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const auto target =
        data[0] % 2 ? ArticleImport::Target::Commercial : ArticleImport::Target::Manufacturers;
    const ArticleImport::Preview p = ArticleImport::read(bytes, target, noDatabase);
    if (!p.ok() && !p.records.empty())
        __builtin_trap();
    const int lines = int(bytes.count('\n')) + 1;
    QSet<QString> codes;
    for (std::size_t i = 0; i < p.records.size(); ++i) {
        if (p.records[i].size() != TableLayout::FoodFieldCount || p.lines[i] < 2 || p.lines[i] > lines)
            __builtin_trap();
        const QString code = p.records[i].at(TableLayout::Kod).toString();
        if (code.isEmpty() || codes.contains(code))
            __builtin_trap();
        codes.insert(code);
    }
    for (const ArticleImport::Rejected& r : p.rejected) {
        if (r.line < 2 || r.line > lines || r.reason.isEmpty())
            __builtin_trap();
    }
    (void)ArticleImport::describe(p);
    return 0;
}
