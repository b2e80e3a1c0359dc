#pragma once

#include "files/DayNamesForm.h"

#include <QWidget>

class Program;
class QTableWidget;

// "Dagsnamn för utskrift": the user names the days; OK takes the names.
class DayNamesDialog : public QWidget
{
    Q_OBJECT
public:
    DayNamesDialog(Program& program, QWidget* parent = nullptr);

    // "Namnge dagar": the grid filled from the registration, then shown.
    void showForRegistration();
    QTableWidget* grid() const { return m_grid; }

private:
    void confirm();

    Program& m_program;
    DayNamesForm m_form;
    QTableWidget* m_grid;
};
