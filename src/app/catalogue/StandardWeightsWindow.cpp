#include "catalogue/StandardWeightsWindow.h"

#include "program/Program.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

using namespace Qt::StringLiterals;

StandardWeightsWindow::StandardWeightsWindow(Program& program, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_form(program.tables(), program.dialogs())
{
    setObjectName(u"Form2"_s);
    setWindowTitle(u"Standardvikter"_s);
    auto* layout = new QGridLayout(this);
    auto* note =
        new QLabel(u"Denna funktion kopierar och skapar standardvikter för livsmedel. Använd den inte "
                   "utan att veta hur den fungerar.\nÄndringarna gäller nästa gång livsmedlet läggs "
                   "in i en måltid."_s,
                   this);
    note->setObjectName(u"LabelVarning"_s);
    note->setStyleSheet(u"color: red;"_s);
    layout->addWidget(note, 0, 0, 1, 2);
    for (int which = 0; which < 2; ++which) {
        auto* g = new QTableWidget(StandardWeightsForm::Rows, StandardWeightsForm::Columns, this);
        g->setObjectName(u"StringGridVikt%1"_s.arg(which + 1));
        g->horizontalHeader()->hide();
        g->verticalHeader()->hide();
        g->setColumnWidth(1, 220);
        m_grids[which] = g;
        layout->addWidget(g, 1, which);
        connect(g, &QTableWidget::cellChanged, this, [this, which](int row, int column) {
            if (!m_updating)
                m_form.setCell(which, column, row, m_grids[which]->item(row, column)->text());
        });
        auto* saveButton = new QPushButton(u"Spara"_s, this);
        saveButton->setObjectName(u"ButtonSpara%1"_s.arg(which + 1));
        layout->addWidget(saveButton, 3, which);
        connect(saveButton, &QPushButton::clicked, this, [this, which] { save(which); });
    }
    auto* moveButton = new QPushButton(u"Flytta hela"_s, this);
    moveButton->setObjectName(u"ButtonFlyttaHela"_s);
    auto* copyButton = new QPushButton(u"Kopiera vikter"_s, this);
    copyButton->setObjectName(u"ButtonViktflytt"_s);
    layout->addWidget(moveButton, 2, 0);
    layout->addWidget(copyButton, 2, 1);
    connect(moveButton, &QPushButton::clicked, this, &StandardWeightsWindow::moveWhole);
    connect(copyButton, &QPushButton::clicked, this, &StandardWeightsWindow::copyWeights);
    refresh();
    resize(640, 480);
}

void StandardWeightsWindow::refresh()
{
    m_updating = true;
    for (int which = 0; which < 2; ++which) {
        for (int c = 0; c < StandardWeightsForm::Columns; ++c) {
            for (int r = 0; r < StandardWeightsForm::Rows; ++r)
                m_grids[which]->setItem(r, c, new QTableWidgetItem(m_form.cell(which, c, r)));
        }
    }
    m_updating = false;
}

void StandardWeightsWindow::openFood(const QString& code)
{
    m_form.open(code);
    refresh();
    show();
    raise();
}

void StandardWeightsWindow::moveWhole()
{
    m_form.moveWhole();
    refresh();
}

void StandardWeightsWindow::copyWeights()
{
    m_form.copyWeights();
    refresh();
}

void StandardWeightsWindow::save(int which)
{
    m_form.save(which);
}
