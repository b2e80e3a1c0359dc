#include "norms/OwnEnergyNormWindow.h"

#include "norms/NormGridView.h"
#include "norms/NormTools.h"
#include "program/WidgetNames.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace
{
constexpr int SumRow = OwnEnergyNorm::InputCount;
}

OwnEnergyNormWindow::OwnEnergyNormWindow(Program& program, NormTools& tools, QWidget* parent)
    : NormToolWindow(program, tools, u"FormEgenNorm"_s, u"Ange önskat energiintag per dag."_s, parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    layout->addLayout(top);

    m_inputs = addInputGrid(u"StringGrid1"_s, {u"kcal per dag"_s, u"Ålder, år"_s, u"Energi% protein"_s,
                                               u"Energi% fett"_s, u"Energi% kolhydrat"_s, u"Summa %"_s});
    m_inputs->item(SumRow, 1)->setFlags(Qt::ItemIsEnabled);
    m_inputs->setColumnWidth(0, 140);
    m_inputs->setMaximumWidth(260);
    top->addWidget(m_inputs);

    auto* side = new QVBoxLayout;
    addSexButtons(side, this);
    side->addWidget(named(new QLabel(u"Summa energi%"_s, this), u"LabelSummaEnergi"_s));
    m_sum = new QLineEdit(this);
    m_sum->setObjectName(u"EditSumma"_s);
    m_sum->setReadOnly(true);
    side->addWidget(m_sum);
    auto* ok = button(u"OK"_s, u"ButtonOK"_s);
    auto* cancel = button(u"Avbryt"_s, u"ButtonAvbryt"_s);
    auto* store = button(u"Spara denna norm"_s, u"ButtonSpara"_s);
    store->setToolTip(u"Sparar denna norm som en egen norm"_s);
    side->addWidget(ok);
    side->addWidget(cancel);
    side->addWidget(store);
    side->addStretch(1);
    top->addLayout(side);
    top->addWidget(basisLabel(OwnEnergyNorm::basisText()), 1);

    addNormGrid(layout);

    showInputs();
    // A value typed into the norm grid is the model's at once.
    connect(normGrid(), &NormGridView::rowEdited, this,
            [this] { this->tools().own.inputs().gridRow = normGrid()->row(); });
    connect(m_inputs, &QTableWidget::cellChanged, this, [this](int row) {
        if (row < SumRow)
            recompute();
    });
    for (QRadioButton* b : {womanButton(), manButton()})
        connect(b, &QRadioButton::clicked, this, &OwnEnergyNormWindow::recompute);
    connect(ok, &QPushButton::clicked, this, [this] {
        readInputs();
        if (this->tools().own.accept())
            hide();
    });
    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
    connect(store, &QPushButton::clicked, this, [this] {
        readInputs();
        if (this->tools().own.saveAsNormRow())
            emit normRowAdded();
    });
    resize(900, 380);
}

void OwnEnergyNormWindow::open()
{
    tools().own.prepare();
    NormToolWindow::open();
}

void OwnEnergyNormWindow::readInputs()
{
    OwnEnergyNorm::Inputs& in = tools().own.inputs();
    readCells(in.cells);
    in.sex = sex();
    in.gridRow = normGrid()->row();
}

void OwnEnergyNormWindow::recompute()
{
    readInputs();
    tools().own.compute();
    showInputs();
}

void OwnEnergyNormWindow::showInputs()
{
    const OwnEnergyNorm::Inputs& in = tools().own.inputs();
    showCells(in.cells);
    {
        const QSignalBlocker block(m_inputs);
        m_inputs->item(SumRow, 1)->setText(in.sumText);
    }
    m_sum->setText(in.sumText);
    showSex(in.sex);
    normGrid()->setRow(in.gridRow);
}
