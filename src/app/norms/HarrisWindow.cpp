#include "norms/HarrisWindow.h"

#include "norms/NormTools.h"
#include "program/Program.h"
#include "program/WidgetNames.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

HarrisWindow::HarrisWindow(Program& program, NormTools& tools, QWidget* parent)
    : QWidget(parent, Qt::Window), m_program(program), m_tools(tools)
{
    setObjectName(u"FormHarris"_s);
    setWindowTitle(u"Harris Benedict Equation for estimating energy requirements"_s);
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    layout->addLayout(left);

    m_grid = new QTableWidget(4, 2, this);
    m_grid->setObjectName(u"StringGrid1"_s);
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    const QStringList labels = {u"Ålder"_s, u"Vikt, kg"_s, u"Längd, cm"_s, u"Aktivitetfaktor"_s};
    for (int r = 0; r < 4; ++r) {
        auto* label = new QTableWidgetItem(labels[r]);
        label->setFlags(Qt::ItemIsEnabled);
        m_grid->setItem(r, 0, label);
        m_grid->setItem(r, 1, new QTableWidgetItem);
    }
    m_grid->setColumnWidth(0, 130);
    left->addWidget(m_grid);

    auto* sexBox = new QGroupBox(this);
    sexBox->setObjectName(u"RadioGroup1"_s);
    auto* sexLayout = new QHBoxLayout(sexBox);
    m_woman = new QRadioButton(u"Kvinna"_s, sexBox);
    m_woman->setObjectName(u"RadioButtonKvinna"_s);
    m_man = new QRadioButton(u"Man"_s, sexBox);
    m_man->setObjectName(u"RadioButtonMan"_s);
    sexLayout->addWidget(m_woman);
    sexLayout->addWidget(m_man);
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
    auto* ok = new QPushButton(u"OK"_s, this);
    ok->setObjectName(u"ButtonOK"_s);
    auto* cancel = new QPushButton(u"Avbryt"_s, this);
    cancel->setObjectName(u"ButtonAvbryt"_s);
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
    auto* basis = new QLabel(HarrisBenedict::basisText(), this);
    basis->setObjectName(u"LabelBasis"_s);
    basis->setWordWrap(true);
    auto* right = new QVBoxLayout;
    right->addWidget(help);
    right->addWidget(basis);
    right->addStretch(1);
    layout->addLayout(right);

    showInputs();
    connect(m_grid, &QTableWidget::cellChanged, this, [this] {
        readInputs();
        m_tools.harris.compute();
        showInputs();
    });
    for (QRadioButton* b : {m_woman, m_man, m_kj, m_kcal}) {
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (!on)
                return;
            readInputs();
            m_tools.harris.compute();
            showInputs();
        });
    }
    connect(ok, &QPushButton::clicked, this, &HarrisWindow::accept);
    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
    resize(760, 360);
}

void HarrisWindow::readInputs()
{
    HarrisBenedict& h = m_tools.harris;
    for (int r = 0; r < HarrisBenedict::InputCount; ++r)
        h.cells[std::size_t(r)] = m_grid->item(r, 1)->text();
    h.sex = m_man->isChecked() ? HarrisBenedict::Sex::Male : HarrisBenedict::Sex::Female;
    h.unit = m_kj->isChecked() ? HarrisBenedict::Unit::Kj : HarrisBenedict::Unit::Kcal;
}

void HarrisWindow::showInputs()
{
    const HarrisBenedict& h = m_tools.harris;
    const QSignalBlocker block(m_grid);
    for (int r = 0; r < HarrisBenedict::InputCount; ++r) {
        if (m_grid->item(r, 1)->text() != h.cells[std::size_t(r)])
            m_grid->item(r, 1)->setText(h.cells[std::size_t(r)]);
    }
    for (QRadioButton* b : {m_woman, m_man, m_kj, m_kcal})
        b->blockSignals(true);
    m_man->setChecked(h.sex == HarrisBenedict::Sex::Male);
    m_woman->setChecked(h.sex != HarrisBenedict::Sex::Male);
    m_kj->setChecked(h.unit == HarrisBenedict::Unit::Kj);
    m_kcal->setChecked(h.unit == HarrisBenedict::Unit::Kcal);
    for (QRadioButton* b : {m_woman, m_man, m_kj, m_kcal})
        b->blockSignals(false);
    m_result->setText(h.resultText);
    m_bmi->setText(h.bmiText);
}

void HarrisWindow::accept()
{
    readInputs();
    if (m_tools.harris.accept())
        hide();
}
