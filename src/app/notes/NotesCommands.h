#pragma once

#include <QObject>

class MainWindow;
class NotesWindow;
class InfoTextsWindow;
class MailWindow;
class QPushButton;

// The main window's text windows: "Info om denna beräkning" (the
// registration's notes), the information-text editor behind the settings
// window's hidden "Texter till Mattipsen", and "Maila beräkning".
class NotesCommands : public QObject
{
    Q_OBJECT
public:
    explicit NotesCommands(MainWindow& form);

    NotesWindow* notesWindow() const { return m_notes; }
    InfoTextsWindow* infoTextsWindow() const { return m_infoTexts; }
    MailWindow* mailWindow() const { return m_mail; }
    QPushButton* infoTextsButton() const { return m_infoTextsButton; }

    // "Texter till Mattipsen": asks for the table word, then opens the editor.
    void openInfoTexts();

private:
    MainWindow& m_form;
    NotesWindow* m_notes;
    InfoTextsWindow* m_infoTexts;
    MailWindow* m_mail;
    QPushButton* m_infoTextsButton = nullptr;
};
