#include "norms/NormToolWindow.h"

#include "norms/NormGridView.h"
#include "program/Program.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

using namespace Qt::StringLiterals;

NormToolWindow::NormToolWindow(Program& program, NormTools& tools, const QString& objectName,
                               const QString& title, QWidget* parent)
    : QWidget(parent, Qt::Window), m_program(program), m_tools(tools)
{
    setObjectName(objectName);
    setWindowTitle(title);
}

void NormToolWindow::open()
{
    if (m_normGrid)
        m_normGrid->setNames(m_program.nutrients());
    showInputs();
    show();
    raise();
}

void NormToolWindow::addSexButtons(QBoxLayout* layout, QWidget* parent)
{
    m_woman = new QRadioButton(u"Kvinna"_s, parent);
    m_woman->setObjectName(u"RadioButtonKvinna"_s);
    m_man = new QRadioButton(u"Man"_s, parent);
    m_man->setObjectName(u"RadioButtonMan"_s);
    layout->addWidget(m_woman);
    layout->addWidget(m_man);
}

NormToolWindow::Sex NormToolWindow::sex() const
{
    return m_man && m_man->isChecked() ? Sex::Male : Sex::Female;
}

void NormToolWindow::showSex(Sex sex)
{
    const QSignalBlocker blockMan(m_man);
    const QSignalBlocker blockWoman(m_woman);
    m_man->setChecked(sex == Sex::Male);
    m_woman->setChecked(sex != Sex::Male);
}

QTableWidget* NormToolWindow::addInputGrid(const QString& objectName, const QStringList& labels)
{
    m_inputGrid = new QTableWidget(int(labels.size()), 2, this);
    m_inputGrid->setObjectName(objectName);
    m_inputGrid->horizontalHeader()->hide();
    m_inputGrid->verticalHeader()->hide();
    for (int r = 0; r < labels.size(); ++r) {
        auto* label = new QTableWidgetItem(labels[r]);
        label->setFlags(Qt::ItemIsEnabled);
        m_inputGrid->setItem(r, 0, label);
        m_inputGrid->setItem(r, 1, new QTableWidgetItem);
    }
    return m_inputGrid;
}

void NormToolWindow::readCells(std::span<QString> cells) const
{
    for (std::size_t r = 0; r < cells.size(); ++r)
        cells[r] = m_inputGrid->item(int(r), 1)->text();
}

void NormToolWindow::showCells(std::span<const QString> cells)
{
    const QSignalBlocker block(m_inputGrid);
    for (std::size_t r = 0; r < cells.size(); ++r) {
        if (m_inputGrid->item(int(r), 1)->text() != cells[r])
            m_inputGrid->item(int(r), 1)->setText(cells[r]);
    }
}

NormGridView* NormToolWindow::addNormGrid(QBoxLayout* layout)
{
    m_normGrid = new NormGridView(this);
    m_normGrid->setObjectName(u"StringGrid2"_s);
    layout->addWidget(m_normGrid);
    return m_normGrid;
}

QLabel* NormToolWindow::basisLabel(const QString& text)
{
    auto* basis = new QLabel(text, this);
    basis->setObjectName(u"LabelBasis"_s);
    basis->setWordWrap(true);
    return basis;
}

QLabel* NormToolWindow::problemLabel()
{
    auto* problem = new QLabel(this);
    problem->setObjectName(u"LabelProblem"_s);
    problem->setStyleSheet(u"color: red;"_s);
    problem->setWordWrap(true);
    return problem;
}

QPushButton* NormToolWindow::button(const QString& text, const QString& objectName)
{
    auto* b = new QPushButton(text, this);
    b->setObjectName(objectName);
    return b;
}
