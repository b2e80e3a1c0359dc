#include "notes/NotesCommands.h"

#include "mail/MailWindow.h"
#include "notes/InfoTextsWindow.h"
#include "notes/NotesWindow.h"
#include "base/Dialogs.h"
#include "program/MainWindow.h"
#include "program/Program.h"
#include "settings/SettingsWindow.h"

#include <QAction>
#include <QLayout>
#include <QPushButton>

using namespace Qt::StringLiterals;

NotesCommands::NotesCommands(MainWindow& form) : QObject(&form), m_form(form)
{
    setObjectName(u"NotesCommands"_s);
    Program& program = form.program();
    m_notes = new NotesWindow(program, &form);
    m_notes->hide();
    m_infoTexts = new InfoTextsWindow(program, &form);
    m_infoTexts->hide();
    m_mail = new MailWindow(program, &form);
    m_mail->hide();

    connect(form.menuAction(u"Info om denna beräkning"_s), &QAction::triggered, this, [this] {
        m_notes->showNotes();
        m_notes->show();
        m_notes->raise();
    });
    connect(form.menuAction(u"Maila beräkning"_s), &QAction::triggered, m_mail,
            &MailWindow::showForRegistration);

    // The settings window carries the editor's button, never shown.
    if (SettingsWindow* settings = form.settingsWindow()) {
        m_infoTextsButton = new QPushButton(u"Texter till Mattipsen"_s, settings);
        m_infoTextsButton->setObjectName(u"ButtonTexter"_s);
        if (settings->layout())
            settings->layout()->addWidget(m_infoTextsButton);
        m_infoTextsButton->hide();
        connect(m_infoTextsButton, &QPushButton::clicked, this, &NotesCommands::openInfoTexts);
    }
}

void NotesCommands::openInfoTexts()
{
    Program& program = m_form.program();
    Dialogs& dialogs = program.dialogs();
    const auto word = dialogs.input(u"Ange KORVBAN lösenord"_s, u"LÖSENORD"_s, QString(), true);
    if (!word)
        return;
    if (*word != program.settings().tableWord) {
        dialogs.message(u"Fel lösenord!"_s);
        return;
    }
    m_infoTexts->show();
    m_infoTexts->raise();
}
