#include "catalogue/ProductPage.h"

#include "tables/TableStore.h"

#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace ProductPage
{
namespace
{

bool allDigits(const QString& s)
{
    if (s.isEmpty())
        return false;
    for (const QChar c : s) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

QUrl page(const char16_t* host, const QString& path, const QList<std::pair<QString, QString>>& items)
{
    QUrl url(QString::fromUtf16(host) + path);
    QUrlQuery query;
    for (const auto& [key, value] : items)
        query.addQueryItem(key, QString::fromLatin1(QUrl::toPercentEncoding(value)));
    url.setQuery(query);
    return url;
}

} // namespace

QUrl commercialArticle(const QString& code)
{
    if (!code.startsWith(u"dab"_s))
        return {};
    const QString digits = code.mid(3);
    if (!allDigits(digits))
        return {};
    return page(CommercialHost, u"/PublicDb/PublicArticle.aspx"_s,
                {{u"typ"_s, u"PB"_s}, {u"GTIN"_s, digits.rightJustified(14, u'0')}});
}

QUrl nationalFood(const QString& code)
{
    QString id = code;
    id.remove(u'_');
    if (id.isEmpty())
        return {};
    return page(FoodAgencyHost, u"/Naringssok/Naringsamnen.aspx"_s, {{u"livsmedelsId"_s, id}});
}

QUrl storedAddress(const QString& text)
{
    QString address = text.trimmed();
    if (address.isEmpty())
        return {};
    if (!address.contains(u"://"_s))
        address.prepend(u"http://"_s);
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return {};
    const QString scheme = url.scheme().toLower();
    if (scheme != u"http"_s && scheme != u"https"_s)
        return {};
    return url;
}

QUrl forCode(const QString& code, const TableStore& tables)
{
    if (code.isEmpty())
        return {};
    if (code.startsWith(u"dab"_s))
        return commercialArticle(code);
    if (tables.findByCode(u"livtab100"_s, code))
        return nationalFood(code);
    if (const auto record = tables.findByCode(u"fabrikant"_s, code))
        return storedAddress(record->www);
    return {};
}

} // namespace ProductPage
