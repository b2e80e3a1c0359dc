#include "files/SkvField.h"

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

} // namespace

QString text(const QString& field)
{
    QString out = field;
    out.replace(u';', u',');
    if (out.isEmpty() || !startsAFormula(out.front()))
        return out;
    // A plain negative number ("-5", "-2,5") is a value, not a formula.
    if (out.front() == u'-') {
        bool number = false;
        QString decimal = out;
        decimal.replace(u',', u'.');
        decimal.toDouble(&number);
        if (number)
            return out;
    }
    out.prepend(u'\'');
    return out;
}

} // namespace SkvField
