#include "program/NotAvailable.h"

#include "base/Dialogs.h"

#include <QAction>

using namespace Qt::StringLiterals;

namespace NotAvailable
{

QString text()
{
    return u"Den här funktionen finns inte ännu."_s;
}

void show(Dialogs& dialogs)
{
    dialogs.message(text());
}

void connect(QAction* action, Dialogs& dialogs)
{
    if (action)
        QObject::connect(action, &QAction::triggered, action, [&dialogs] { show(dialogs); });
}

} // namespace NotAvailable
