#include "printing/ReportDocument.h"

#include "catalogue/NutrientList.h"
#include "printing/PrintLineBuilder.h"
#include "printing/ReportSource.h"
#include "registration/Registration.h"
#include "text/NumberFormat.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
constexpr unsigned Green = 0x008000;
constexpr unsigned Red = 0xFF0000;
constexpr unsigned Blue = 0x0000FF;
constexpr unsigned Yellow = 0xFFFF00;
} // namespace

float ReportPie::total() const
{
    float t = 0;
    for (const ReportSlice& s : slices)
        t += std::max(s.value, 0.0f);
    return t;
}

QString ReportPie::percentLabel(float value, float total)
{
    return NumberFormat::fixed(total > 0 ? 100.0 * double(value) / double(total) : 0.0, 0) + u" %"_s;
}

ReportDocument ReportDocument::build(const ReportSource& source, const PrintOptions& options)
{
    ReportDocument doc;
    if (options.summary)
        doc.summary = std::make_shared<const ClientSummary::Document>(ClientSummary::build(source, options));
    else
        PrintLineBuilder(source, options, doc.lines).build();
    doc.heading = headingOf(options.title, source.ownerText);
    doc.pdfPath = proposedPath(source, u"pdf"_s);
    doc.texts = ReportTexts::of(source.language);
    for (int i : source.selected) {
        const NutrientInfo& info = source.nutrients.byIndex(i);
        doc.columns.push_back({info.shortName, info.label, info.decimals});
    }
    doc.pies = options.pies;
    doc.ideal = source.ideal;
    doc.notesBand = options.notes;
    if (options.notes)
        doc.notes = source.registration.file.infoLines;
    return doc;
}

QString ReportDocument::headingOf(const QString& title, const QString& ownerText)
{
    if (title.trimmed().isEmpty())
        return ownerText.trimmed();
    if (ownerText.trimmed().isEmpty())
        return title;
    return title + u" / "_s + ownerText;
}

QString ReportDocument::proposedPath(const ReportSource& source, const QString& extension)
{
    const QString& fileName = source.registration.file.fileName;
    if (!fileName.isEmpty()) {
        const QFileInfo info(fileName);
        const QString folder = info.isAbsolute() ? info.absolutePath() : source.registrationFolder;
        return QDir(folder).filePath(info.completeBaseName() + u'.' + extension);
    }
    return QDir(source.registrationFolder).filePath(u"utskrift."_s + extension);
}

QStringList ReportDocument::wrap(const QStringList& text, int width)
{
    width = std::max(width, 1);
    QStringList out;
    for (const QString& line : text) {
        QStringView rest(line);
        // Trailing blanks never make a line of their own.
        while (!rest.isEmpty() && rest.back().isSpace())
            rest.chop(1);
        if (rest.size() <= width) {
            out.append(rest.toString());
            continue;
        }
        while (rest.size() > width) {
            qsizetype cut = rest.left(width + 1).lastIndexOf(u' ');
            if (cut <= 0)
                cut = width; // one word longer than the line: broken
            out.append(rest.left(cut).toString());
            rest = rest.mid(cut);
            while (!rest.isEmpty() && rest.front() == u' ')
                rest = rest.mid(1);
        }
        if (!rest.isEmpty())
            out.append(rest.toString());
    }
    return out;
}

QStringList ReportDocument::printedNotes() const
{
    return wrap(notes, LineChars);
}

std::vector<ReportGroup> ReportDocument::groups() const
{
    std::vector<ReportGroup> out;
    const std::vector<PrintLine>& all = lines.lines();
    std::vector<int> numbers;
    for (int i = 0; i < int(all.size()); ++i) {
        if (out.empty() || all[std::size_t(i)].groupNumber != all[std::size_t(i - 1)].groupNumber) {
            out.push_back({lines.titleOf(all[std::size_t(i)]), i, i + 1, -1});
            numbers.push_back(all[std::size_t(i)].groupNumber);
        } else {
            out.back().end = i + 1;
        }
    }
    // Each group takes the pie of the summary that ended it; a group without
    // a summary (a day under 1 kJ) has none, and takes no other group's.
    const std::vector<PieValues>& pieList = lines.pies();
    for (std::size_t g = 0; g < out.size(); ++g) {
        for (std::size_t p = 0; p < pieList.size(); ++p) {
            if (pieList[p].groupNumber == numbers[g])
                out[g].pie = int(p);
        }
    }
    return out;
}

ReportPie ReportDocument::actualPie(const ReportGroup& group) const
{
    if (group.pie < 0 || group.pie >= int(lines.pies().size()))
        return {texts.actualPie, {}};
    const PieValues& v = lines.pies()[std::size_t(group.pie)];
    return energyPie(texts.actualPie, texts, v.protein, v.fat, v.carbohydrate, v.alcohol);
}

ReportPie ReportDocument::energyPie(const QString& title, const ReportTexts& texts, float protein, float fat,
                                    float carbohydrate, float alcohol)
{
    ReportPie pie{title, {}};
    if (protein + fat + carbohydrate + alcohol <= 10.0f)
        return pie;
    pie.slices = {
        {texts.protein, protein, Green}, {texts.fat, fat, Red}, {texts.carbohydrate, carbohydrate, Blue}};
    if (alcohol > 1.0f)
        pie.slices.push_back({texts.alcohol, alcohol, Yellow});
    return pie;
}

ReportPie ReportDocument::idealPie() const
{
    return {
        texts.idealPie,
        {{texts.protein, ideal[0], Green}, {texts.fat, ideal[1], Red}, {texts.carbohydrate, ideal[2], Blue}}};
}

namespace
{

// The bar blocks of a report: from a block's title line to one past its last bar.
struct BarBlock {
    int start = 0;
    int stop = 0;
};

std::vector<BarBlock> barBlocks(const std::vector<PrintLine>& lines)
{
    std::vector<BarBlock> out;
    for (int i = 0; i < int(lines.size()); ++i) {
        const LineKind kind = lines[std::size_t(i)].kind;
        if (kind == LineKind::BarTitle) {
            out.push_back({i, i + 1});
        } else if (!out.empty() && out.back().stop == i &&
                   (kind == LineKind::Bar || kind == LineKind::Scale ||
                    lines[std::size_t(i)].text.isEmpty())) {
            out.back().stop = i + 1;
        }
    }
    // A block ends with its last bar, not with the empty lines after it.
    for (BarBlock& b : out) {
        while (b.stop > b.start + 1 && lines[std::size_t(b.stop - 1)].kind != LineKind::Bar)
            --b.stop;
    }
    return out;
}

} // namespace

std::vector<ReportPage> ReportDocument::paginate(int linesPerPage, int pieBandLines) const
{
    linesPerPage = std::max(linesPerPage, ReportPage::RepeatLines + 2);
    pieBandLines = std::clamp(pieBandLines, 1, linesPerPage);
    std::vector<ReportPage> pages;
    const std::vector<ReportGroup> all = groups();
    const std::vector<BarBlock> blocks = barBlocks(lines.lines());
    std::size_t block = 0; // the first block that may still hold a page break
    const auto used = [pieBandLines](const ReportPage& p) {
        return p.end - p.first + (p.pieBand ? pieBandLines : 0) +
               (p.repeatFrom >= 0 ? ReportPage::RepeatLines : 0);
    };
    for (int g = 0; g < int(all.size()); ++g) {
        const ReportGroup& group = all[std::size_t(g)];
        int line = group.first;
        int repeat = -1;
        do {
            ReportPage page;
            page.group = g;
            page.first = line;
            page.repeatFrom = repeat;
            const int room = linesPerPage - (repeat >= 0 ? ReportPage::RepeatLines : 0);
            page.end = std::min(group.end, line + room);
            repeat = -1;
            if (page.end < group.end) {
                while (block < blocks.size() && blocks[block].stop <= page.end)
                    ++block;
                if (block < blocks.size() && blocks[block].start < page.end) {
                    const BarBlock& b = blocks[block];
                    const bool fitsOnePage = b.stop - b.start <= linesPerPage;
                    const bool inHeader = page.end - b.start <= ReportPage::RepeatLines;
                    if (b.start > page.first && (fitsOnePage || inHeader))
                        page.end =
                            b.start; // the whole block, or at least its scale with bars, on the next page
                    else
                        repeat = b.start; // too long for a page: goes on under its title and scale
                }
            }
            line = page.end;
            pages.push_back(page);
        } while (line < group.end);
        if (hasPies(group)) {
            if (used(pages.back()) + pieBandLines <= linesPerPage)
                pages.back().pieBand = true;
            else
                pages.push_back({g, group.end, group.end, true});
        }
    }
    if (pages.empty())
        pages.push_back({});
    if (notesBand) {
        // An empty line and the title, then the notes, page after page.
        const QStringList printed = printedNotes();
        const int lastGroup = pages.back().group;
        int taken = used(pages.back());
        if (taken + 3 > linesPerPage) {
            pages.push_back({lastGroup, 0, 0});
            pages.back().first = pages.back().end = int(lines.size());
            taken = 0;
        }
        pages.back().notesTitle = true;
        taken += 2;
        int note = 0;
        const int count = int(printed.size());
        while (true) {
            ReportPage& page = pages.back();
            page.notesFirst = note;
            page.notesEnd = std::min(count, note + std::max(linesPerPage - taken, 0));
            note = page.notesEnd;
            if (note >= count)
                break;
            pages.push_back({lastGroup, int(lines.size()), int(lines.size())});
            taken = 0;
        }
    }
    return pages;
}
