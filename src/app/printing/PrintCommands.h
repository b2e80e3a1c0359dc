#pragma once

#include <QObject>

class MainWindow;
class PrintSelectionWindow;

// The main window's "Utskrift": the print selection window.
class PrintCommands : public QObject
{
    Q_OBJECT
public:
    explicit PrintCommands(MainWindow& form);
    PrintSelectionWindow* printWindow() const { return m_window; }

private:
    PrintSelectionWindow* m_window;
};
