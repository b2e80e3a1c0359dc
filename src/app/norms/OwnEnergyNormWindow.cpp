#include "norms/OwnEnergyNormWindow.h"

#include "norms/NormGridView.h"
#include "norms/NormTools.h"
#include "program/Program.h"
#include "program/WidgetNames.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

OwnEnergyNormWindow::OwnEnergyNormWindow(Program& program, NormTools& tools, QWidget* parent)
    : QWidget(parent, Qt::Window), m_program(program), m_tools(tools)
{
    setObjectName(u"FormEgenNorm"_s);
    setWindowTitle(u"Ange önskat energiintag per dag."_s);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    layout->addLayout(top);

    m_inputs = new QTableWidget(6, 2, this);
    m_inputs->setObjectName(u"StringGrid1"_s);
    m_inputs->horizontalHeader()->hide();
    m_inputs->verticalHeader()->hide();
    const QStringList labels = {u"kcal per dag"_s, u"Ålder, år"_s,         u"Energi% protein"_s,
                                u"Energi% fett"_s, u"Energi% kolhydrat"_s, u"Summa %"_s};
    for (int r = 0; r < labels.size(); ++r) {
        auto* label = new QTableWidgetItem(labels[r]);
        label->setFlags(Qt::ItemIsEnabled);
        m_inputs->setItem(r, 0, label);
        auto* value = new QTableWidgetItem;
        if (r == 5)
            value->setFlags(Qt::ItemIsEnabled);
        m_inputs->setItem(r, 1, value);
    }
    m_inputs->setColumnWidth(0, 140);
    m_inputs->setMaximumWidth(260);
    top->addWidget(m_inputs);

    auto* side = new QVBoxLayout;
    m_woman = new QRadioButton(u"Kvinna"_s, this);
    m_woman->setObjectName(u"RadioButtonKvinna"_s);
    m_man = new QRadioButton(u"Man"_s, this);
    m_man->setObjectName(u"RadioButtonMan"_s);
    side->addWidget(m_woman);
    side->addWidget(m_man);
    side->addWidget(named(new QLabel(u"Summa energi%"_s, this), u"LabelSummaEnergi"_s));
    m_sum = new QLineEdit(this);
    m_sum->setObjectName(u"EditSumma"_s);
    m_sum->setReadOnly(true);
    side->addWidget(m_sum);
    auto* ok = new QPushButton(u"OK"_s, this);
    ok->setObjectName(u"ButtonOK"_s);
    auto* cancel = new QPushButton(u"Avbryt"_s, this);
    cancel->setObjectName(u"ButtonAvbryt"_s);
    auto* store = new QPushButton(u"Spara denna norm"_s, this);
    store->setObjectName(u"ButtonSpara"_s);
    store->setToolTip(u"Sparar denna norm som en egen norm"_s);
    side->addWidget(ok);
    side->addWidget(cancel);
    side->addWidget(store);
    side->addStretch(1);
    top->addLayout(side);
    auto* basis = new QLabel(OwnEnergyNorm::basisText(), this);
    basis->setObjectName(u"LabelBasis"_s);
    basis->setWordWrap(true);
    top->addWidget(basis, 1);

    m_norm = new NormGridView(this);
    m_norm->setObjectName(u"StringGrid2"_s);
    layout->addWidget(m_norm);

    showInputs();
    // A value typed into the norm grid is the model's at once.
    connect(m_norm, &NormGridView::rowEdited, this, [this] { m_tools.own.gridRow = m_norm->row(); });
    connect(m_inputs, &QTableWidget::cellChanged, this, [this](int row) {
        if (row < 5)
            recompute();
    });
    for (QRadioButton* b : {m_woman, m_man})
        connect(b, &QRadioButton::clicked, this, &OwnEnergyNormWindow::recompute);
    connect(ok, &QPushButton::clicked, this, [this] {
        readInputs();
        if (m_tools.own.accept())
            hide();
    });
    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
    connect(store, &QPushButton::clicked, this, [this] {
        readInputs();
        if (m_tools.own.saveAsNormRow())
            emit normRowAdded();
    });
    resize(900, 380);
}

void OwnEnergyNormWindow::open()
{
    m_norm->setNames(m_program.nutrients());
    showInputs();
    show();
    raise();
}

void OwnEnergyNormWindow::readInputs()
{
    OwnEnergyNorm& o = m_tools.own;
    for (int r = 0; r < OwnEnergyNorm::InputCount; ++r)
        o.cells[std::size_t(r)] = m_inputs->item(r, 1)->text();
    o.sex = m_man->isChecked() ? OwnEnergyNorm::Sex::Male : OwnEnergyNorm::Sex::Female;
    o.gridRow = m_norm->row();
}

void OwnEnergyNormWindow::recompute()
{
    readInputs();
    m_tools.own.compute();
    showInputs();
}

void OwnEnergyNormWindow::showInputs()
{
    const OwnEnergyNorm& o = m_tools.own;
    const QSignalBlocker block(m_inputs);
    for (int r = 0; r < OwnEnergyNorm::InputCount; ++r) {
        if (m_inputs->item(r, 1)->text() != o.cells[std::size_t(r)])
            m_inputs->item(r, 1)->setText(o.cells[std::size_t(r)]);
    }
    m_inputs->item(5, 1)->setText(o.sumText);
    m_sum->setText(o.sumText);
    m_man->setChecked(o.sex == OwnEnergyNorm::Sex::Male);
    m_woman->setChecked(o.sex != OwnEnergyNorm::Sex::Male);
    m_norm->setRow(o.gridRow);
}
