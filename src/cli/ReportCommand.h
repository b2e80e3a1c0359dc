#pragma once

#include <QStringList>

// `velkora [--folder P] report FILE.diet --scope meal|day|all [--day N --meal M]
// --level 0..3 [--compact] [--fat] [--bars] [--pies] [--notes]
// [--nutrients 15,16,19,...] [--title TEXT] [--layout detail|summary]
// --format pdf|rtf|xlsx|html|text
// --out OUT`: opens the registration as "Hämta beräkning" does and writes the
// report the print selection window would make. Needs a QGuiApplication
// (PDF and Word are drawn). Returns the exit code: 0 done, 2 a bad option,
// 3 the registration or the program folder cannot be used, 4 the report
// could not be written.
int runReportCommand(QStringList arguments);
