#pragma once

#include "notes/InfoTexts.h"

#include <QDialog>

class Program;
class QComboBox;
class QPlainTextEdit;
class QPushButton;

// The editor of the 32 information texts of "info.txt". It reads the file
// when it is created, at start-up.
class InfoTextsWindow : public QDialog
{
    Q_OBJECT
public:
    explicit InfoTextsWindow(Program& program, QWidget* parent = nullptr);

    const InfoTexts& texts() const { return m_texts; }
    QComboBox* choice() const { return m_choice; }
    QPlainTextEdit* memo() const { return m_memo; }
    QPushButton* saveButton() const { return m_save; }

    // "Spara infotexter".
    bool save();

private:
    void keepShownText();

    Program& m_program;
    InfoTexts m_texts;
    QComboBox* m_choice;
    QPlainTextEdit* m_memo;
    QPushButton* m_save;
    int m_shown = 1;
};
