#include "program/HelpPages.h"

#include "base/Dialogs.h"
#include "text/TextFile.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace HelpPages
{

QString settingKey(Page page)
{
    return page == Page::Information ? u"infoUrl"_s : u"manualUrl"_s;
}

bool isWebAddress(const QUrl& url)
{
    return url.isValid() && (url.scheme() == u"http"_s || url.scheme() == u"https"_s) &&
           !url.host().isEmpty();
}

Target resolve(const QString& programFolder, Page page)
{
    const QDir folder(programFolder);
    const QString key = settingKey(page);
    // The last line for the key counts, as for the other settings of the file.
    QString address;
    if (const auto lines = TextFile::readLines(folder.filePath(u"velkora.cfg"_s))) {
        for (const QString& line : *lines) {
            if (line.startsWith(key + u'='))
                address = line.mid(key.size() + 1).trimmed();
        }
    }
    if (!address.isEmpty()) {
        const QUrl url(address, QUrl::StrictMode);
        if (isWebAddress(url))
            return {url, {}};
        return {{},
                u"Adressen %1 för %2 i velkora.cfg är ingen webbadress. Endast adresser som börjar med "
                u"http:// eller https:// öppnas."_s.arg(address, key)};
    }
    const QFileInfo manual(folder.filePath(QString::fromUtf16(ManualFile)));
    if (!manual.isFile() || !manual.isReadable())
        return {{},
                u"Handboken %1 finns inte i programmappen %2."_s.arg(
                    QString::fromUtf16(ManualFile), QDir::toNativeSeparators(programFolder))};
    return {QUrl::fromLocalFile(manual.absoluteFilePath()), {}};
}

void open(const QString& programFolder, Dialogs& dialogs, Page page)
{
    const Target target = resolve(programFolder, page);
    if (!target.error.isEmpty()) {
        dialogs.message(target.error);
        return;
    }
    if (!dialogs.openUrl(target.url))
        dialogs.message(u"Sidan %1 kunde inte öppnas."_s.arg(target.url.toDisplayString()));
}

} // namespace HelpPages
