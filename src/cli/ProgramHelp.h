#pragma once

#include <QString>

// What `velkora --help` and `velkora --version` print: the manual page's own
// sections (the README's manual blocks), set as plain text for a terminal.
namespace ProgramHelp
{

// Every section of the manual page but the licence.
QString helpText();
// The program's name and version, then the licence section.
QString versionText();

// Markdown of a manual block as plain text: paragraphs and list items
// filled to `width` columns behind `indent` spaces, code blocks kept as
// they are, code and emphasis marks left out.
QString plainText(const QString& markdown, int indent, int width);

} // namespace ProgramHelp
