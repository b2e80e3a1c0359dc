#include "diabetes/KetogenicWindow.h"

#include "base/Dialogs.h"
#include "norms/NormGridView.h"
#include "norms/NormTools.h"
#include "program/Program.h"
#include "program/WidgetNames.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

KetogenicWindow::KetogenicWindow(Program& program, NormTools& tools, QWidget* parent)
    : NormToolWindow(program, tools, u"FormKetogen"_s, u"Kalkylering Ketogen kost"_s, parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* note =
        new QLabel(u"Denna funktion är under utveckling. Vi tar gärna emot kommentarer.\n"
                   u"I vänstra rutnätet fyller du i aktuella värden för barnet.\n"
                   u"I högra rutnätet visas beräknat kaloribehov och mängden fett, protein och kolhydrater.\n"
                   u"Med dessa värden som grund skapas den norm som ligger till grund för de fortsatta "
                   u"näringsberäkningarna.\n"
                   u"Mineraler och vitaminer i normen hämtas från standardnormerna och baseras på ålder och "
                   u"kön."_s,
                   this);
    note->setObjectName(u"LabelDennaFunktionAr"_s);
    layout->addWidget(note);
    auto* top = new QHBoxLayout;
    layout->addLayout(top);

    m_inputs = addInputGrid(u"StringGrid1"_s,
                            {u"Ålder"_s, u"Önskvärd vikt"_s, u"Kalorier/kg"_s, u"Gram protein/kg"_s,
                             u"Ratio (skriv t.ex. 4 för 4:1)"_s, u"Antal måltider per dag"_s});
    m_inputs->setColumnWidth(0, 200);
    top->addWidget(m_inputs);

    auto* side = new QVBoxLayout;
    addSexButtons(side, this);
    auto* apply = button(u"Verkställ"_s, u"Button2"_s);
    side->addWidget(apply);
    side->addStretch(1);
    top->addLayout(side);

    m_results = new QTableWidget(Ketogenic::ResultCount, 2, this);
    m_results->setObjectName(u"StringGrid3"_s);
    m_results->setHorizontalHeaderLabels({u"Per dag"_s, u"Per måltid"_s});
    m_results->setVerticalHeaderLabels({u"Kalorier"_s, u"Fett g"_s, u"Prot g"_s, u"Kolh. g"_s});
    m_results->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int r = 0; r < Ketogenic::ResultCount; ++r) {
        for (int c = 0; c < 2; ++c)
            m_results->setItem(r, c, new QTableWidgetItem);
    }
    top->addWidget(m_results);
    top->addWidget(basisLabel(Ketogenic::basisText()), 1);
    addNormGrid(layout);

    showInputs();
    // A value typed into the norm grid is the model's at once.
    connect(normGrid(), &NormGridView::rowEdited, this,
            [this] { this->tools().ketogenic.inputs().gridRow = normGrid()->row(); });
    connect(m_inputs, &QTableWidget::cellChanged, this, &KetogenicWindow::recompute);
    for (QRadioButton* b : {womanButton(), manButton()})
        connect(b, &QRadioButton::clicked, this, &KetogenicWindow::recompute);
    connect(apply, &QPushButton::clicked, this, &KetogenicWindow::apply);
    resize(1000, 420);
}

void KetogenicWindow::readInputs()
{
    Ketogenic::Inputs& in = tools().ketogenic.inputs();
    readCells(in.cells);
    in.sex = sex();
    in.gridRow = normGrid()->row();
}

void KetogenicWindow::recompute()
{
    readInputs();
    tools().ketogenic.compute();
    showInputs();
}

void KetogenicWindow::apply()
{
    readInputs();
    tools().ketogenic.apply();
}

void KetogenicWindow::showInputs()
{
    const Ketogenic& k = tools().ketogenic;
    const Ketogenic::Inputs& in = k.inputs();
    showCells(in.cells);
    showSex(in.sex);
    for (int r = 0; r < Ketogenic::ResultCount; ++r) {
        // A negative carbohydrate is red, everything else green.
        const QColor colour =
            r == Ketogenic::CarbohydrateGrams && k.carbohydrateNegative() ? Qt::red : Qt::darkGreen;
        m_results->item(r, 0)->setText(in.perDay[std::size_t(r)]);
        m_results->item(r, 1)->setText(in.perMeal[std::size_t(r)]);
        m_results->item(r, 0)->setForeground(colour);
        m_results->item(r, 1)->setForeground(colour);
    }
    normGrid()->setRow(in.gridRow);
}

void KetogenicWindow::closeEvent(QCloseEvent* event)
{
    program().dialogs().message(Ketogenic::closingReminder());
    QWidget::closeEvent(event);
}
