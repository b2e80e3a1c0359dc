#include "diabetes/CarbFactorWindow.h"

#include "diabetes/DiabetesTools.h"
#include "diabetes/DoseText.h"
#include "diabetes/TypedCell.h"
#include "program/WidgetNames.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace
{
constexpr int FactorColumn = 1;
}

CarbFactorWindow::CarbFactorWindow(DiabetesTools& tools, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_tools(tools)
{
    setObjectName(u"FormKolhkvot"_s);
    setWindowTitle(u"Kolhydratfaktor"_s);
    auto* layout = new QHBoxLayout(this);

    auto* left = new QVBoxLayout;
    m_grid = new QTableWidget(CarbFactors::Hours, 2, this);
    m_grid->setObjectName(u"StringGrid1"_s);
    m_grid->setHorizontalHeaderLabels({u"Klockan"_s, u"Kolh.faktor"_s});
    m_grid->verticalHeader()->hide();
    for (int h = 0; h < CarbFactors::Hours; ++h) {
        auto* hour = new QTableWidgetItem(QString::number(h));
        hour->setFlags(hour->flags() & ~Qt::ItemIsEditable);
        m_grid->setItem(h, 0, hour);
        m_grid->setItem(h, FactorColumn, new QTableWidgetItem);
    }
    left->addWidget(m_grid, 1);
    m_autoFill = new QCheckBox(u"Fyll i underliggande rader automatiskt"_s, this);
    m_autoFill->setObjectName(u"CheckBox1"_s);
    m_autoFill->setChecked(m_tools.autoFill());
    left->addWidget(m_autoFill);
    auto* calculated = new QLabel(DoseText::calculationNote(), this);
    calculated->setObjectName(u"LabelBeraknat"_s);
    calculated->setWordWrap(true);
    calculated->setStyleSheet(u"color: maroon;"_s);
    left->addWidget(calculated);
    layout->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    auto* note = new QLabel(u"Nedan kan du beräkna \nkolhydratfaktorn enligt \n500-metoden.\n500 / dygnsdos "
                            "insulin\n\nAnge täljaren (500 eller annat)\noch dygnsdos så beräknas\n"
                            "kolhydratfaktorn."_s,
                            this);
    note->setObjectName(u"Memo1"_s);
    right->addWidget(note);
    auto* form = new QFormLayout;
    m_numerator = new QLineEdit(m_tools.numerator(), this);
    m_numerator->setObjectName(u"Edit500"_s);
    m_dailyDose = new QLineEdit(m_tools.dailyDose(), this);
    m_dailyDose->setObjectName(u"EditDygnsdos"_s);
    m_result = new QLineEdit(m_tools.rule500Result(), this);
    m_result->setObjectName(u"Editkolhkvot"_s);
    m_result->setReadOnly(true);
    form->addRow(named(new QLabel(u"Täljare:"_s, this), u"LabelTaljare"_s), m_numerator);
    form->addRow(named(new QLabel(u"Dygnsdos:"_s, this), u"LabelDygnsdos"_s), m_dailyDose);
    form->addRow(named(new QLabel(u"Kolhydratfaktor"_s, this), u"LabelKolhydratfaktor"_s), m_result);
    right->addLayout(form);
    right->addStretch(1);
    layout->addLayout(right);

    connect(m_grid, &QTableWidget::itemChanged, this, &CarbFactorWindow::cellEdited);
    connect(m_autoFill, &QCheckBox::toggled, this, [this](bool on) { m_tools.setAutoFill(on); });
    connect(m_numerator, &QLineEdit::textChanged, &m_tools, &DiabetesTools::setNumerator);
    connect(m_dailyDose, &QLineEdit::textChanged, &m_tools, &DiabetesTools::setDailyDose);
    connect(&m_tools, &DiabetesTools::rule500Changed, this,
            [this] { m_result->setText(m_tools.rule500Result()); });
    connect(&m_tools, &DiabetesTools::factorsChanged, this, &CarbFactorWindow::refresh);
    // A new or opened registration brings its own factors.
    connect(&m_tools, &DiabetesTools::dayRowsChanged, this, &CarbFactorWindow::refresh);
    resize(420, 640);
    refresh();
}

void CarbFactorWindow::cellEdited(QTableWidgetItem* item)
{
    if (m_filling || item->column() != FactorColumn)
        return;
    m_tools.setFactor(item->row() + 1, item->text());
}

void CarbFactorWindow::refresh()
{
    m_filling = true;
    for (int h = 0; h < CarbFactors::Hours; ++h)
        TypedCell::show(m_grid->item(h, FactorColumn), m_tools.factor(h + 1));
    m_filling = false;
}
