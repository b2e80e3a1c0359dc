#include "files/SkvField.h"

namespace SkvField
{

QString text(const QString& field)
{
    QString out = field;
    out.replace(u';', u',');
    if (!out.isEmpty() && (out.front() == u'=' || out.front() == u'+' || out.front() == u'@'))
        out.prepend(u'\'');
    return out;
}

} // namespace SkvField
