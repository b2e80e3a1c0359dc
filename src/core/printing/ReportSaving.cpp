#include "printing/ReportSaving.h"

#include "printing/ReportWriter.h"
#include "base/Dialogs.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace ReportSaving
{

void saveToFile(Dialogs& dialogs, ReportWriter& writer, ReportFormat format, const QString& title,
                const QString& folder, const QString& fileName, Result& result)
{
    QString path = dialogs.saveFileName({title, ReportFiles::filter(format), folder, fileName});
    if (path.isEmpty()) {
        result.outcome = Outcome::Cancelled;
        return;
    }
    if (QFileInfo(path).suffix().isEmpty())
        path += u'.' + ReportFiles::extension(format);
    QString error;
    if (!writer.write(format, result.document, path, error)) {
        dialogs.message(u"Kan ej spara utskriften. "_s + error);
        result.outcome = Outcome::Failed;
        return;
    }
    dialogs.message(u"Utskriften har sparats i %1"_s.arg(QDir::toNativeSeparators(path)));
    result.outcome = Outcome::Written;
    result.path = path;
}

} // namespace ReportSaving
