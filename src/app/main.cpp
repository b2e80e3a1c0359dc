#include "ProgramArguments.h"
#include "ProgramHelp.h"
#include "ReportCommand.h"
#include "StatisticsCommand.h"
#include "program/DesktopStart.h"
#include "program/MainWindow.h"
#include "program/Program.h"
#include "program/ProgramFolder.h"
#include "program/QtDialogs.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace
{

void print(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
}

// --help, --version and a bad command line end here; anything else is -1.
int answerWithoutWindow(const ProgramArguments& parsed)
{
    switch (parsed.action) {
    case ProgramArguments::Action::Help:
        print(stdout, ProgramHelp::helpText());
        return 0;
    case ProgramArguments::Action::Version:
        print(stdout, ProgramHelp::versionText());
        return 0;
    case ProgramArguments::Action::Invalid:
        print(stderr, u"velkora: %1\nTry 'velkora --help'.\n"_s.arg(parsed.error));
        return 2;
    case ProgramArguments::Action::Command:
        // Qt's own options belong to the window, not to the batch commands.
        print(stderr, u"velkora: the commands statistics and report take no window-system options\n"_s);
        return 2;
    case ProgramArguments::Action::Start:
        break;
    }
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString currentFolder = QDir::currentPath();
    {
        const ProgramArguments early = ProgramArguments::parse(arguments, currentFolder);
        // The help, the version and the batch commands need no window.
        if (early.action == ProgramArguments::Action::Help ||
            early.action == ProgramArguments::Action::Version ||
            (early.action == ProgramArguments::Action::Invalid && !early.mayBeWindowSystemOption))
            return answerWithoutWindow(early);
        if (early.action == ProgramArguments::Action::Command) {
            if (StatisticsCommand::commandName(arguments) == u"statistics"_s) {
                QCoreApplication core(argc, argv);
                return runStatisticsCommand(arguments);
            }
            // Reports are drawn, but never on a screen: no display is needed.
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
            QGuiApplication gui(argc, argv);
            return runReportCommand(arguments);
        }
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Velkora"_s);
    QApplication::setApplicationDisplayName(u"Velkora"_s);
    QApplication::setApplicationVersion(QStringLiteral(VELKORA_VERSION));
    QGuiApplication::setDesktopFileName(u"velkora"_s);

    // Read again without Qt's own options (-platform, -style, ...), which the
    // application has taken out.
    const ProgramArguments parsed = ProgramArguments::parse(app.arguments().mid(1), currentFolder);
    if (const int code = answerWithoutWindow(parsed); code >= 0)
        return code;

    const QString folder = parsed.folder.isEmpty()
                               ? ProgramFolder::resolve({}, qEnvironmentVariable("VELKORA_HOME"))
                               : parsed.folder;
    QtDialogs dialogs;
    DesktopStart start(dialogs);
    start.onMainWindow = [&dialogs](MainWindow& window) {
        dialogs.setParent(&window);
        dialogs.setStatusBar(window.statusBar());
    };
    if (!start.start(folder, QApplication::applicationDirPath())) {
        if (!start.error().isEmpty())
            QMessageBox::critical(nullptr, u"Velkora"_s, start.error());
        return 1;
    }
    // For timing and smoke runs: stop as soon as the main window is up.
    if (parsed.exitAfterStart) {
        QApplication::processEvents();
        return start.program()->shutDown() ? 0 : 1;
    }
    start.openRequested(parsed.fileToOpen);
    return QApplication::exec();
}
