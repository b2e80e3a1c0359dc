#include "printing/ReportDocument.h"

#include "printing/PrintLineBuilder.h"
#include "program/Program.h"
#include "text/NumberFormat.h"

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

ReportDocument ReportDocument::build(const Program& program, const PrintOptions& options)
{
    ReportDocument doc;
    PrintLineBuilder(program, options, doc.lines).build();
    doc.heading = options.title + u" / "_s + program.settings().ownerText;
    doc.pies = options.pies;
    const auto& ideal = program.instSettings().appliedIdeal();
    doc.ideal = {float(ideal[0]), float(ideal[1]), float(ideal[2])};
    doc.notesBand = options.notes;
    if (options.notes)
        doc.notes = program.registrationFile().infoLines;
    return doc;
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
    ReportPie pie{u"Energifördelning, VERKLIG"_s, {}};
    if (group.pie < 0 || group.pie >= int(lines.pies().size()))
        return pie;
    const PieValues& v = lines.pies()[std::size_t(group.pie)];
    if (v.protein + v.fat + v.carbohydrate + v.alcohol <= 10.0f)
        return pie;
    pie.slices = {{u"Prot"_s, v.protein, Green}, {u"Fett"_s, v.fat, Red}, {u"Kolh"_s, v.carbohydrate, Blue}};
    if (v.alcohol > 1.0f)
        pie.slices.push_back({u"Alko"_s, v.alcohol, Yellow});
    return pie;
}

ReportPie ReportDocument::idealPie() const
{
    return {u"Energifördelning, IDEAL"_s,
            {{u"Prot"_s, ideal[0], Green}, {u"Fett"_s, ideal[1], Red}, {u"Kolh"_s, ideal[2], Blue}}};
}

std::vector<ReportPage> ReportDocument::paginate(int linesPerPage, int pieBandLines) const
{
    linesPerPage = std::max(linesPerPage, 1);
    pieBandLines = std::clamp(pieBandLines, 1, linesPerPage);
    std::vector<ReportPage> pages;
    const std::vector<ReportGroup> all = groups();
    for (int g = 0; g < int(all.size()); ++g) {
        const ReportGroup& group = all[std::size_t(g)];
        int line = group.first;
        do {
            ReportPage page;
            page.group = g;
            page.first = line;
            page.end = std::min(group.end, line + linesPerPage);
            line = page.end;
            pages.push_back(page);
        } while (line < group.end);
        if (hasPies(group)) {
            if (pages.back().end - pages.back().first + pieBandLines <= linesPerPage)
                pages.back().pieBand = true;
            else
                pages.push_back({g, group.end, group.end, true});
        }
    }
    if (pages.empty())
        pages.push_back({});
    if (notesBand) {
        // An empty line and the title, then the notes, page after page.
        const int lastGroup = pages.back().group;
        int used = pages.back().end - pages.back().first + (pages.back().pieBand ? pieBandLines : 0);
        if (used + 3 > linesPerPage) {
            pages.push_back({lastGroup, 0, 0});
            pages.back().first = pages.back().end = int(lines.size());
            used = 0;
        }
        pages.back().notesTitle = true;
        used += 2;
        int note = 0;
        const int count = int(notes.size());
        while (true) {
            ReportPage& page = pages.back();
            page.notesFirst = note;
            page.notesEnd = std::min(count, note + std::max(linesPerPage - used, 0));
            note = page.notesEnd;
            if (note >= count)
                break;
            pages.push_back({lastGroup, int(lines.size()), int(lines.size())});
            used = 0;
        }
    }
    return pages;
}
