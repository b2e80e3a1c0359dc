#include "ProgramHelp.h"

#include "ManualSections.h"

#include <QRegularExpression>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace
{

const QString LicenceSection = u"COPYRIGHT"_s;

// A paragraph or list item being filled: its first-line mark ("- ", "1. ")
// and its words so far.
struct Paragraph {
    QString mark;
    QStringList words;
};

QString withoutMarks(QString text)
{
    text.remove(u"**"_s);
    text.remove(u'`');
    return text;
}

void fill(const Paragraph& p, int indent, int width, QStringList& out)
{
    if (p.words.isEmpty())
        return;
    const QString hanging(indent + int(p.mark.size()), u' ');
    QString line = QString(indent, u' ') + p.mark;
    bool lineEmpty = true;
    for (const QString& word : p.words) {
        if (!lineEmpty && line.size() + 1 + word.size() > width) {
            out << line;
            line = hanging;
            lineEmpty = true;
        }
        if (!lineEmpty)
            line += u' ';
        line += word;
        lineEmpty = false;
    }
    out << line;
}

} // namespace

namespace ProgramHelp
{

QString plainText(const QString& markdown, int indent, int width)
{
    static const QRegularExpression listMark(uR"(^(- |\* |\d+\. )(.*)$)"_s);
    static const QRegularExpression blanks(uR"(\s+)"_s);
    QStringList out;
    Paragraph open;
    bool inParagraph = false;
    const auto close = [&] {
        if (inParagraph)
            fill(open, indent, width, out);
        open = {};
        inParagraph = false;
    };
    const auto separate = [&] {
        if (!out.isEmpty() && !out.last().isEmpty())
            out << QString();
    };
    for (const QString& line : markdown.split(u'\n')) {
        if (line.trimmed().isEmpty()) {
            close();
            continue;
        }
        if (!inParagraph && line.startsWith(u"    "_s)) {
            // A code block keeps its lines (synopses); separate it only
            // from the text before it.
            if (!out.isEmpty() && !out.last().isEmpty() && !out.last().startsWith(QString(indent + 4, u' ')))
                out << QString();
            out << QString(indent, u' ') + line;
            continue;
        }
        const QRegularExpressionMatch item = listMark.match(line);
        if (item.hasMatch()) {
            close();
            separate();
            open.mark = item.captured(1);
            open.words = withoutMarks(item.captured(2)).split(blanks, Qt::SkipEmptyParts);
            inParagraph = true;
            continue;
        }
        if (!inParagraph) {
            separate();
            inParagraph = true;
        }
        open.words += withoutMarks(line).split(blanks, Qt::SkipEmptyParts);
    }
    close();
    while (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out.join(u'\n') + u'\n';
}

QString helpText()
{
    QString text;
    for (const auto& [title, body] : ManualSections::all()) {
        if (title == LicenceSection)
            continue;
        if (!text.isEmpty())
            text += u'\n';
        text += title + u'\n' + plainText(body, 7, 79);
    }
    return text;
}

QString versionText()
{
    QString text = u"velkora %1\n"_s.arg(QLatin1StringView(ManualSections::Version));
    for (const auto& [title, body] : ManualSections::all()) {
        if (title == LicenceSection)
            text += u'\n' + plainText(body, 0, 79);
    }
    return text;
}

} // namespace ProgramHelp
