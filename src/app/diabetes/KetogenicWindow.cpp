#include "diabetes/KetogenicWindow.h"

#include "norms/NormGridView.h"
#include "norms/NormTools.h"
#include "base/Dialogs.h"
#include "program/Program.h"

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
    : QWidget(parent, Qt::Window), m_program(program), m_tools(tools)
{
    setObjectName(u"FormKetogen"_s);
    setWindowTitle(u"Kalkylering Ketogen kost"_s);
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

    m_inputs = new QTableWidget(Ketogenic::InputCount, 2, this);
    m_inputs->setObjectName(u"StringGrid1"_s);
    m_inputs->horizontalHeader()->hide();
    m_inputs->verticalHeader()->hide();
    const QStringList labels = {u"Ålder"_s,
                                u"Önskvärd vikt"_s,
                                u"Kalorier/kg"_s,
                                u"Gram protein/kg"_s,
                                u"Ratio (skriv t.ex. 4 för 4:1)"_s,
                                u"Antal måltider per dag"_s};
    for (int r = 0; r < Ketogenic::InputCount; ++r) {
        auto* label = new QTableWidgetItem(labels[r]);
        label->setFlags(Qt::ItemIsEnabled);
        m_inputs->setItem(r, 0, label);
        m_inputs->setItem(r, 1, new QTableWidgetItem);
    }
    m_inputs->setColumnWidth(0, 200);
    top->addWidget(m_inputs);

    auto* side = new QVBoxLayout;
    m_woman = new QRadioButton(u"Kvinna"_s, this);
    m_woman->setObjectName(u"RadioButtonKvinna"_s);
    m_man = new QRadioButton(u"Man"_s, this);
    m_man->setObjectName(u"RadioButtonMan"_s);
    side->addWidget(m_woman);
    side->addWidget(m_man);
    auto* apply = new QPushButton(u"Verkställ"_s, this);
    apply->setObjectName(u"Button2"_s);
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
    auto* basis = new QLabel(Ketogenic::basisText(), this);
    basis->setObjectName(u"LabelBasis"_s);
    basis->setWordWrap(true);
    top->addWidget(basis, 1);

    m_norm = new NormGridView(this);
    m_norm->setObjectName(u"StringGrid2"_s);
    layout->addWidget(m_norm);

    showState();
    // A value typed into the norm grid is the model's at once.
    connect(m_norm, &NormGridView::rowEdited, this, [this] { m_tools.ketogenic.gridRow = m_norm->row(); });
    connect(m_inputs, &QTableWidget::cellChanged, this, [this] {
        readInputs();
        m_tools.ketogenic.compute();
        showState();
    });
    for (QRadioButton* b : {m_woman, m_man}) {
        connect(b, &QRadioButton::clicked, this, [this] {
            readInputs();
            m_tools.ketogenic.compute();
            showState();
        });
    }
    connect(apply, &QPushButton::clicked, this, &KetogenicWindow::apply);
    resize(1000, 420);
}

void KetogenicWindow::open()
{
    m_norm->setNames(m_program.nutrients());
    showState();
    show();
    raise();
}

void KetogenicWindow::readInputs()
{
    Ketogenic& k = m_tools.ketogenic;
    for (int r = 0; r < Ketogenic::InputCount; ++r)
        k.cells[std::size_t(r)] = m_inputs->item(r, 1)->text();
    k.sex = m_man->isChecked() ? Ketogenic::Sex::Male : Ketogenic::Sex::Female;
    k.gridRow = m_norm->row();
}

void KetogenicWindow::apply()
{
    readInputs();
    m_tools.ketogenic.apply();
}

void KetogenicWindow::showState()
{
    const Ketogenic& k = m_tools.ketogenic;
    {
        const QSignalBlocker block(m_inputs);
        for (int r = 0; r < Ketogenic::InputCount; ++r) {
            if (m_inputs->item(r, 1)->text() != k.cells[std::size_t(r)])
                m_inputs->item(r, 1)->setText(k.cells[std::size_t(r)]);
        }
    }
    m_man->setChecked(k.sex == Ketogenic::Sex::Male);
    m_woman->setChecked(k.sex != Ketogenic::Sex::Male);
    for (int r = 0; r < Ketogenic::ResultCount; ++r) {
        // A negative carbohydrate is red, everything else green.
        const QColor colour =
            r == Ketogenic::CarbohydrateGrams && k.carbohydrateNegative() ? Qt::red : Qt::darkGreen;
        m_results->item(r, 0)->setText(k.perDay[std::size_t(r)]);
        m_results->item(r, 1)->setText(k.perMeal[std::size_t(r)]);
        m_results->item(r, 0)->setForeground(colour);
        m_results->item(r, 1)->setForeground(colour);
    }
    m_norm->setRow(k.gridRow);
}

void KetogenicWindow::closeEvent(QCloseEvent* event)
{
    m_program.dialogs().message(Ketogenic::closingReminder());
    QWidget::closeEvent(event);
}
