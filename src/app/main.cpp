#include "ReportCommand.h"
#include "StatisticsCommand.h"
#include "files/FileCommands.h"
#include "program/LoadingWindow.h"
#include "program/MainWindow.h"
#include "program/Program.h"
#include "program/ProgramFolder.h"
#include "program/QtDialogs.h"
#include "program/QtTranslations.h"
#include "text/OemText.h"
#include "text/TextFile.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    // Batch commands run on the core alone, without a window.
    {
        QStringList arguments;
        for (int i = 1; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        if (StatisticsCommand::commandName(arguments) == u"statistics"_s) {
            QCoreApplication core(argc, argv);
            return runStatisticsCommand(arguments);
        }
        if (StatisticsCommand::commandName(arguments) == u"report"_s) {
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

    const QString folder = ProgramFolder::resolve(app.arguments(), qEnvironmentVariable("VELKORA_HOME"));
    QString error;
    if (!ProgramFolder::prepare(folder, ProgramFolder::findTemplate(QApplication::applicationDirPath()),
                                &error)) {
        QMessageBox::critical(nullptr, u"Velkora"_s, error);
        return 1;
    }

    // The loading window shows the owner's organisation before anything else is read.
    QString owner;
    if (const auto line = TextFile::readFirstLine(QDir(folder).filePath(u"velkora.ini"_s)))
        owner = ConvertOemText(*line);
    LoadingWindow loading(owner);
    loading.show();
    QApplication::processEvents();

    QtDialogs dialogs;
    Program program(folder, dialogs);
    // Qt's own dialog texts in Swedish from the start (the settings may name another language).
    QtTranslations::install(u"sv"_s);
    if (!program.startUp())
        return 1;
    QtTranslations::install(QtTranslations::languageOfCountry(program.settings().countryCode));
    MainWindow mainWindow(program);
    dialogs.setParent(&mainWindow);
    dialogs.setStatusBar(mainWindow.statusBar());
    program.completeStartUp();
    mainWindow.showStartUpState();
    loading.close();
    mainWindow.show();
    // For timing and smoke runs: stop as soon as the main window is up.
    if (app.arguments().contains(u"--exit-after-start"_s)) {
        QApplication::processEvents();
        return program.shutDown() ? 0 : 1;
    }
    // A registration the last run could not save (a crash, a power cut).
    mainWindow.fileCommands()->offerRecovery();
    return QApplication::exec();
}
