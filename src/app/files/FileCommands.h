#pragma once

#include <QObject>
#include <memory>

class Program;
class RegistrationFiles;
class MainWindow;
class DayNamesDialog;
class StatisticsWindow;
class RecoveryCopy;

// The main window's commands for registration files: "Spara Beräkning",
// "Hämta beräkning", "Namnge dagar", "Radera beräkningar", "Utskrift till
// statistikfil" and "Byt alla", with the windows they show.
class FileCommands : public QObject
{
    Q_OBJECT
public:
    explicit FileCommands(MainWindow& form);
    ~FileCommands() override;

    RegistrationFiles& files() const { return *m_files; }
    DayNamesDialog* dayNamesWindow() const { return m_dayNames; }
    StatisticsWindow* statisticsWindow() const { return m_statistics; }

    // At start: offers to restore a registration the last run left unsaved.
    void offerRecovery();

private:
    void replaceAll();

    MainWindow& m_form;
    Program& m_program;
    std::unique_ptr<RegistrationFiles> m_files;
    std::unique_ptr<RecoveryCopy> m_recovery;
    DayNamesDialog* m_dayNames;
    StatisticsWindow* m_statistics;
};
