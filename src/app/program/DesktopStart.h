#pragma once

#include <QString>
#include <functional>
#include <memory>

class Dialogs;
class MainWindow;
class Program;

// The program as its user starts it: the program folder made ready from the
// template, the loading window, the start-up, the main window on the screen,
// then the offer to restore a registration the last run could not save and
// the registration named on the command line (a file manager's double-click)
// opened as "Hämta beräkning" opens it.
class DesktopStart
{
public:
    explicit DesktopStart(Dialogs& dialogs);
    ~DesktopStart();
    DesktopStart(const DesktopStart&) = delete;
    DesktopStart& operator=(const DesktopStart&) = delete;

    // Called once the main window exists, before it is shown (the desktop's
    // dialogs take it as their parent).
    std::function<void(MainWindow&)> onMainWindow;

    // Up to the main window on the screen in `folder`, made from the
    // template found from `applicationDir` on first use. False when the
    // folder cannot be made ready (`error()` tells why) or start-up fails
    // (start-up has then told the user).
    bool start(const QString& folder, const QString& applicationDir);

    // What follows the first display: the recovery offer, then the
    // registration `fileToOpen` (none when empty). Opening asks to save a
    // registration that is modified by then, as the menu command does.
    void openRequested(const QString& fileToOpen);

    QString error() const { return m_error; }
    Program* program() const { return m_program.get(); }
    MainWindow* mainWindow() const { return m_window.get(); }

private:
    Dialogs& m_dialogs;
    QString m_error;
    // The window goes before the program it shows.
    std::unique_ptr<Program> m_program;
    std::unique_ptr<MainWindow> m_window;
};
