#include "norms/HarrisWindow.h"

#include "norms/NormTools.h"
#include "program/WidgetNames.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

HarrisWindow::HarrisWindow(Program& program, NormTools& tools, QWidget* parent)
    : NormToolWindow(program, tools, u"FormHarris"_s,
                     u"Harris Benedict Equation for estimating energy requirements"_s, parent)
{
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    layout->addLayout(left);

    m_grid =
        addInputGrid(u"StringGrid1"_s, {u"Ålder"_s, u"Vikt, kg"_s, u"Längd, cm"_s, u"Aktivitetfaktor"_s});
    m_grid->setColumnWidth(0, 130);
    left->addWidget(m_grid);

    auto* sexBox = new QGroupBox(this);
    sexBox->setObjectName(u"RadioGroup1"_s);
    addSexButtons(new QHBoxLayout(sexBox), sexBox);
    left->addWidget(sexBox);
    auto* unitBox = new QGroupBox(this);
    unitBox->setObjectName(u"RadioGroup2"_s);
    auto* unitLayout = new QHBoxLayout(unitBox);
    m_kj = new QRadioButton(u"kJ"_s, unitBox);
    m_kj->setObjectName(u"RadioButtonKJ"_s);
    m_kcal = new QRadioButton(u"kcal"_s, unitBox);
    m_kcal->setObjectName(u"RadioButtonKcal"_s);
    unitLayout->addWidget(m_kj);
    unitLayout->addWidget(m_kcal);
    left->addWidget(unitBox);

    left->addWidget(named(new QLabel(u"Energibehov/dag"_s, this), u"LabelEnergibehovDag"_s));
    m_result = new QLineEdit(this);
    m_result->setObjectName(u"Edit2"_s);
    m_result->setReadOnly(true);
    left->addWidget(m_result);
    left->addWidget(named(new QLabel(u"BMI"_s, this), u"LabelBMI"_s));
    m_bmi = new QLineEdit(this);
    m_bmi->setObjectName(u"EditBMI"_s);
    m_bmi->setReadOnly(true);
    left->addWidget(m_bmi);

    auto* buttons = new QHBoxLayout;
    auto* ok = button(u"OK"_s, u"ButtonOK"_s);
    auto* cancel = button(u"Avbryt"_s, u"ButtonAvbryt"_s);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    left->addLayout(buttons);

    auto* help = new QLabel(u"Energibehov = BMR * aktivitetsfaktor\nMän: \n"
                            u"BMR=66,5 + (13,7 x vikt i kg) + (5,0 x längd i cm) - ( 6,8 x ålder) kcal/dag\n"
                            u"Kvinnor: \n"
                            u"BMR=655,1 + (9,6 x vikt i kg) + (1,8 x längd i cm) - (4,7 x ålder) kcal/dag\n\n"
                            u"Aktivitetsfaktorer: \nSängbunden: 1.2\nLätt aktivitet: 1.3\n"
                            u"Medel aktivitet: 1.4 - 1.5\nTung aktivitet: 1.75"_s,
                            this);
    help->setObjectName(u"LabelEnergibehovBMRAktivitetsfaktor"_s);
    auto* right = new QVBoxLayout;
    right->addWidget(help);
    right->addWidget(basisLabel(HarrisBenedict::basisText()));
    right->addStretch(1);
    layout->addLayout(right);

    showInputs();
    connect(m_grid, &QTableWidget::cellChanged, this, &HarrisWindow::recompute);
    for (QRadioButton* b : {womanButton(), manButton(), m_kj, m_kcal}) {
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                recompute();
        });
    }
    connect(ok, &QPushButton::clicked, this, &HarrisWindow::accept);
    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
    resize(760, 360);
}

void HarrisWindow::readInputs()
{
    HarrisBenedict::Inputs& in = tools().harris.inputs();
    readCells(in.cells);
    in.sex = sex();
    in.unit = m_kj->isChecked() ? HarrisBenedict::Unit::Kj : HarrisBenedict::Unit::Kcal;
}

void HarrisWindow::recompute()
{
    readInputs();
    tools().harris.compute();
    showInputs();
}

void HarrisWindow::showInputs()
{
    const HarrisBenedict::Inputs& in = tools().harris.inputs();
    showCells(in.cells);
    showSex(in.sex);
    {
        const QSignalBlocker blockKj(m_kj);
        const QSignalBlocker blockKcal(m_kcal);
        m_kj->setChecked(in.unit == HarrisBenedict::Unit::Kj);
        m_kcal->setChecked(in.unit == HarrisBenedict::Unit::Kcal);
    }
    m_result->setText(in.resultText);
    m_bmi->setText(in.bmiText);
}

void HarrisWindow::accept()
{
    readInputs();
    if (tools().harris.accept())
        hide();
}
