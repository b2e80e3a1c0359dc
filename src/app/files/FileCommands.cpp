#include "files/FileCommands.h"

#include "catalogue/FoodSearchPanel.h"
#include "files/DayNamesDialog.h"
#include "files/RecoveryCopy.h"
#include "files/RegistrationFiles.h"
#include "files/StatisticsWindow.h"
#include "program/MainWindow.h"
#include "program/Program.h"
#include "registration/MealPanel.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>

using namespace Qt::StringLiterals;

FileCommands::FileCommands(MainWindow& form)
    : QObject(&form), m_form(form), m_program(form.program()),
      m_files(std::make_unique<RegistrationFiles>(form.program())),
      m_recovery(std::make_unique<RecoveryCopy>(form.program().folder(), *m_files, form.program().dialogs(),
                                                form.program().language()))
{
    setObjectName(u"FileCommands"_s);
    // Every recalculation follows a change; the copy follows it within
    // seconds, and a saved or emptied registration removes it.
    connect(&m_program, &Program::titleRefresh, this, [this] { m_recovery->noteChange(); });
    m_dayNames = new DayNamesDialog(m_program, &form);
    m_statistics = new StatisticsWindow(m_program, *m_files, &form);

    m_files->onTitlesChanged = [this] { m_form.setWindowTitle(m_program.registrationFile().windowTitle); };
    m_files->onHideRecentList = [this] {
        for (const char16_t* name : {u"ListBoxTidigareFiler", u"ButtonClose"}) {
            if (QWidget* w = m_form.findChild<QWidget*>(QString::fromUtf16(name)))
                w->hide();
        }
    };

    connect(form.menuAction(u"Spara Beräkning"_s), &QAction::triggered, this, [this] { m_files->save(); });
    connect(form.menuAction(u"Hämta beräkning"_s), &QAction::triggered, this, [this] { m_files->open(); });
    connect(form.menuAction(u"Radera beräkningar"_s), &QAction::triggered, this,
            [this] { m_files->deleteRegistrations(); });
    connect(form.menuAction(u"Namnge dagar"_s), &QAction::triggered, m_dayNames,
            &DayNamesDialog::showForRegistration);
    connect(form.menuAction(u"Utskrift till statistikfil"_s), &QAction::triggered, this, [this] {
        m_statistics->show();
        m_statistics->raise();
    });
    if (QPushButton* b = form.mealPanel()->replaceAllButton())
        connect(b, &QPushButton::clicked, this, &FileCommands::replaceAll);
}

FileCommands::~FileCommands()
{
    // The window closes only after the save question was answered: what
    // was not saved then was given up on purpose.
    m_recovery->remove();
}

void FileCommands::offerRecovery()
{
    m_recovery->offerRestore();
}

void FileCommands::replaceAll()
{
    const QListWidgetItem* item = m_form.searchPanel()->foodList()->currentItem();
    m_files->replaceAll(m_program.registration().currentRow, item ? item->text() : QString(),
                        item ? item->data(Qt::UserRole).toString() : QString());
}
