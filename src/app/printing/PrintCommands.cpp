#include "printing/PrintCommands.h"

#include "printing/PrintSelectionWindow.h"
#include "program/MainWindow.h"

#include <QAction>

using namespace Qt::StringLiterals;

PrintCommands::PrintCommands(MainWindow& form) : QObject(&form)
{
    setObjectName(u"PrintCommands"_s);
    m_window = new PrintSelectionWindow(form.program(), &form);
    m_window->hide();
    connect(form.menuAction(u"Utskrift"_s), &QAction::triggered, this, [this] {
        m_window->show();
        m_window->raise();
    });
}
