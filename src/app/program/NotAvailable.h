#pragma once

#include <QString>

class Dialogs;
class QAction;

// What a command says while the window it leads to is not built yet, so
// that no menu item or button of the program does nothing silently.
namespace NotAvailable
{

// "Den här funktionen finns inte ännu."
QString text();

// Shows the text.
void show(Dialogs& dialogs);

// Lets `action` show the text when it is triggered.
void connect(QAction* action, Dialogs& dialogs);

} // namespace NotAvailable
