#include "files/DayNamesDialog.h"

#include "program/Program.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

DayNamesDialog::DayNamesDialog(Program& program, QWidget* parent)
    : QWidget(parent, Qt::Window), m_program(program)
{
    setObjectName(u"FormDagsnamn"_s);
    setWindowTitle(DayNamesForm::caption());
    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(DayNamesForm::note(), this);
    note->setObjectName(u"Label1"_s);
    note->setWordWrap(true);
    layout->addWidget(note);
    m_grid = new QTableWidget(DayNamesForm::Rows, DayNamesForm::Columns, this);
    m_grid->setObjectName(u"StringGrid1"_s);
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_grid, 1);
    auto* ok = new QPushButton(u"OK"_s, this);
    ok->setObjectName(u"Button1"_s);
    layout->addWidget(ok);
    connect(ok, &QPushButton::clicked, this, &DayNamesDialog::confirm);
    resize(320, 560);
}

void DayNamesDialog::showForRegistration()
{
    m_form.fill(m_program.registration());
    for (int r = 0; r < DayNamesForm::Rows; ++r) {
        for (int c = 0; c < DayNamesForm::Columns; ++c) {
            auto* item = new QTableWidgetItem(m_form.cell(c, r));
            // The title row and the day numbers are not typed into.
            if (r == 0 || c == 0)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            m_grid->setItem(r, c, item);
        }
    }
    show();
    raise();
}

void DayNamesDialog::confirm()
{
    for (int r = 1; r < DayNamesForm::Rows; ++r) {
        const QTableWidgetItem* item = m_grid->item(r, 1);
        m_form.setCell(1, r, item ? item->text() : QString());
    }
    m_form.confirm(m_program.registration(), m_program.dayNamesConfirmed, m_program.dialogs(),
                   m_program.language());
}
