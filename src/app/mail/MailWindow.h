#pragma once

#include <QDialog>
#include <functional>

class Program;
class QLabel;
class QPushButton;

// "Maila beräkning": how to send a saved registration with one's own mail
// program, and a button that opens the folder holding the saved ".diet" file
// in the desktop's file manager, so it can be attached from there.
class MailWindow : public QDialog
{
    Q_OBJECT
public:
    explicit MailWindow(Program& program, QWidget* parent = nullptr);

    static QString mailText();
    // The folder of the registration's saved file, else the registrations folder.
    QString registrationFileFolder() const;

    QPushButton* openFolderButton() const { return m_openFolder; }
    // Opens a folder in the file manager; tests replace it.
    std::function<bool(const QString& folder)> openFolder;

    // Shows the window for the registration open now.
    void showForRegistration();

private:
    Program& m_program;
    QLabel* m_file;
    QPushButton* m_openFolder;
};
