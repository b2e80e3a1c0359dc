#include "files/SkvField.h"

using namespace Qt::StringLiterals;

namespace SkvField
{
namespace
{

// A spreadsheet reads a cell as a formula when it starts with one of these;
// a tab or a carriage return at the start also starts one in some of them.
bool startsAFormula(QChar c)
{
    return c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r';
}

bool isPlainNegativeNumber(const QString& text)
{
    if (!text.startsWith(u'-'))
        return false;
    bool number = false;
    QString decimal = text;
    decimal.replace(u',', u'.');
    decimal.toDouble(&number);
    return number;
}

// Apostrophes before a formula start: the one `text` adds, or ones the user
// typed there, which get one more so that reading gives them back.
bool protectsAFormula(const QString& text)
{
    qsizetype at = 0;
    while (at < text.size() && text[at] == u'\'')
        ++at;
    return at > 0 && at < text.size() && startsAFormula(text[at]);
}

} // namespace

QString text(const QString& field)
{
    QString out = field;
    out.replace(u';', u',');
    const bool formula = !out.isEmpty() && ((startsAFormula(out.front()) && !isPlainNegativeNumber(out)) ||
                                            protectsAFormula(out));
    // A line break inside would end the line; the leading one is kept
    // behind its apostrophe as a blank.
    if (out.contains(u'\n') || out.contains(u'\r')) {
        out.replace(u"\r\n"_s, u" "_s);
        out.replace(u'\r', u' ');
        out.replace(u'\n', u' ');
    }
    if (formula)
        out.prepend(u'\'');
    return out;
}

QString read(const QString& field)
{
    return protectsAFormula(field) ? field.mid(1) : field;
}

} // namespace SkvField
