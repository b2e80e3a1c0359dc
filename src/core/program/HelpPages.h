#pragma once

#include <QString>
#include <QUrl>

class Dialogs;

// The pages behind the main window's "wwwInfo" and "Hjälp": an
// organisation may name its own web pages in "velkora.cfg" ("infoUrl=",
// "manualUrl="); without one, both open the user manual shipped in the
// program folder, whose last section is about the program.
namespace HelpPages
{

enum class Page { Information, Manual };

// The manual in the program folder.
inline constexpr char16_t ManualFile[] = u"handbok.html";

// The line of "velkora.cfg" that names the page's web address.
QString settingKey(Page page);

// What a help item opens: the address, or, when there is none to open, the
// message that says why.
struct Target {
    QUrl url;
    QString error;
};

// A web address from the settings is taken only as http or https with a
// host; anything else there (a "file:" address, a program) is refused with
// a message rather than handed to the system. Without an address the local
// manual is opened when it is there.
Target resolve(const QString& programFolder, Page page);

// True for an http or https address with a host.
bool isWebAddress(const QUrl& url);

// Opens the page in the system's browser, or shows why it cannot.
void open(const QString& programFolder, Dialogs& dialogs, Page page);

} // namespace HelpPages
