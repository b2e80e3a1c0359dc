#include "program/DesktopStart.h"

#include "files/FileCommands.h"
#include "files/RegistrationFiles.h"
#include "program/LoadingWindow.h"
#include "program/MainWindow.h"
#include "program/Program.h"
#include "program/ProgramFolder.h"
#include "program/QtTranslations.h"
#include "text/OemText.h"
#include "text/TextFile.h"

#include <QApplication>
#include <QDir>

using namespace Qt::StringLiterals;

DesktopStart::DesktopStart(Dialogs& dialogs) : m_dialogs(dialogs) {}

DesktopStart::~DesktopStart()
{
    m_window.reset();
    m_program.reset();
}

bool DesktopStart::start(const QString& folder, const QString& applicationDir)
{
    if (!ProgramFolder::prepare(folder, ProgramFolder::findTemplate(applicationDir), &m_error))
        return false;

    // The loading window shows the owner's organisation before anything else is read.
    QString owner;
    if (const auto line = TextFile::readFirstLine(QDir(folder).filePath(u"velkora.ini"_s)))
        owner = ConvertOemText(*line);
    LoadingWindow loading(owner);
    loading.show();
    QApplication::processEvents();

    m_program = std::make_unique<Program>(folder, m_dialogs);
    // Qt's own dialog texts in Swedish from the start (the settings may name another language).
    QtTranslations::install(u"sv"_s);
    if (!m_program->startUp())
        return false;
    QtTranslations::install(QtTranslations::languageOfCountry(m_program->settings().countryCode));
    m_window = std::make_unique<MainWindow>(*m_program);
    if (onMainWindow)
        onMainWindow(*m_window);
    m_program->completeStartUp();
    m_window->showStartUpState();
    loading.close();
    m_window->show();
    return true;
}

void DesktopStart::openRequested(const QString& fileToOpen)
{
    if (!m_window)
        return;
    // A registration the last run could not save (a crash, a power cut).
    m_window->fileCommands()->offerRecovery();
    if (!fileToOpen.isEmpty())
        m_window->fileCommands()->files().open(fileToOpen);
}
