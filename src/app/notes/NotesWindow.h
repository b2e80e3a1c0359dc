#pragma once

#include <QDialog>

class Program;
class QPlainTextEdit;

// "Info": the free notes of the registration ("Info om denna beräkning").
// The text belongs to the registration: it is saved and opened with it,
// emptied by a new calculation, and any change marks the registration changed.
class NotesWindow : public QDialog
{
    Q_OBJECT
public:
    explicit NotesWindow(Program& program, QWidget* parent = nullptr);
    QPlainTextEdit* memo() const { return m_memo; }

    // Shows the registration's notes (after a file was opened or a new
    // calculation started) without counting that as a change.
    void showNotes();

private:
    Program& m_program;
    QPlainTextEdit* m_memo;
};
