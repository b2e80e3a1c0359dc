#pragma once

#include <QObject>
#include <memory>

class Program;
class RegistrationFiles;
class TForm1;
class TFormDagsnamn;
class TFormStatistik;

// The main window's commands for registration files: "Spara Beräkning",
// "Hämta beräkning", "Namnge dagar", "Radera beräkningar", "Utskrift till
// statistikfil" and "Byt alla", with the windows they show.
class FileCommands : public QObject
{
    Q_OBJECT
public:
    explicit FileCommands(TForm1& form);
    ~FileCommands() override;

    RegistrationFiles& files() const { return *m_files; }
    TFormDagsnamn* dayNamesWindow() const { return m_dayNames; }
    TFormStatistik* statisticsWindow() const { return m_statistics; }

private:
    void replaceAll();

    TForm1& m_form;
    Program& m_program;
    std::unique_ptr<RegistrationFiles> m_files;
    TFormDagsnamn* m_dayNames;
    TFormStatistik* m_statistics;
};
