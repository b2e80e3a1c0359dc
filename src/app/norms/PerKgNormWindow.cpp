#include "norms/PerKgNormWindow.h"

#include "catalogue/NutrientList.h"
#include "norms/NormGridView.h"
#include "norms/NormTools.h"
#include "program/Program.h"
#include "program/WidgetNames.h"
#include "tables/TableLayout.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

PerKgNormWindow::PerKgNormWindow(Program& program, NormTools& tools, QWidget* parent)
    : QWidget(parent, Qt::Window), m_program(program), m_tools(tools)
{
    setObjectName(u"FormKgKroppsvikt"_s);
    setWindowTitle(u"Normer per kg kroppsvikt"_s);
    auto* layout = new QVBoxLayout(this);

    auto* inputs = new QHBoxLayout;
    auto* form = new QFormLayout;
    m_weight = new QLineEdit(this);
    m_weight->setObjectName(u"StringGridkg"_s);
    m_age = new QLineEdit(this);
    m_age->setObjectName(u"StringGridalder"_s);
    form->addRow(named(new QLabel(u"Kroppsvikt, kg"_s, this), u"LabelKroppsviktKg"_s), m_weight);
    form->addRow(named(new QLabel(u"Ålder"_s, this), u"LabelAlder"_s), m_age);
    inputs->addLayout(form);
    auto* sexBox = new QWidget(this);
    sexBox->setObjectName(u"RadioGroup1"_s);
    auto* sexLayout = new QVBoxLayout(sexBox);
    m_woman = new QRadioButton(u"Kvinna"_s, sexBox);
    m_woman->setObjectName(u"RadioButtonKvinna"_s);
    m_man = new QRadioButton(u"Man"_s, sexBox);
    m_man->setObjectName(u"RadioButtonMan"_s);
    sexLayout->addWidget(m_woman);
    sexLayout->addWidget(m_man);
    inputs->addWidget(sexBox);
    m_activate = new QPushButton(this);
    m_activate->setObjectName(u"ButtonAktivera"_s);
    inputs->addWidget(m_activate);
    auto* basis = new QLabel(PerKgNorm::basisText(), this);
    basis->setObjectName(u"LabelBasis"_s);
    basis->setWordWrap(true);
    inputs->addWidget(basis, 1);
    layout->addLayout(inputs);
    m_problem = new QLabel(this);
    m_problem->setObjectName(u"LabelProblem"_s);
    m_problem->setStyleSheet(u"color: red;"_s);
    layout->addWidget(m_problem);

    m_norm = new NormGridView(this);
    m_norm->setObjectName(u"StringGrid2"_s);
    layout->addWidget(m_norm);

    auto* note =
        new QLabel(u"OBS! Dessa normer avser näringsintaget per kg kroppsvikt.  Dubbelklicka på den norm (i "
                   u"nedre rutan) du vill använda samt fyll i vikt, ålder och kön.\nDå visas motsvarande "
                   u"dagsnorm i den övre tabellen. Aktivera normen med knappen \"Aktivera norm.\""_s,
                   this);
    note->setObjectName(u"LabelOBSDessaNormer"_s);
    layout->addWidget(note);
    m_nnrNote =
        new QLabel(u"Om uppgift saknas för ett näringsämne används RDI från standardnormerna, NNR."_s, this);
    m_nnrNote->setObjectName(u"LabelOmUppgiftSaknas"_s);
    layout->addWidget(m_nnrNote);
    m_help = named(
        new QLabel(
            u"För att skapa en ny norm använder du en av de lediga platserna. Fyll i normens namn, prot, "
            u"fett och kolh, samt de övriga näringsämnen\ndu vill ska  baseras på kroppsvikten. Om ett fält "
            u"är tomt hämtas RDI från standardnormerna, NNR.\nOBS! Du ska inte fylla i kJ och kcal, de "
            u"beräknas av datorn. När du ändrat i en cell klickar du på en annan cell för att ändringen "
            u"ska bli permanent."_s,
            this),
        u"LabelForAttSkapa"_s);
    m_help->hide();
    layout->addWidget(m_help);

    m_model = new QSqlTableModel(this, program.tables().database());
    m_model->setTable(PerKgNorm::Table);
    m_model->setEditStrategy(QSqlTableModel::OnRowChange);
    m_model->setSort(0, Qt::AscendingOrder);
    m_model->select();
    m_table = new QTableView(this);
    m_table->setObjectName(u"DBGridkg"_s);
    m_table->setModel(m_model);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    layout->addWidget(m_table, 1);
    m_unlock = new QPushButton(u"Klicka här för att ändra/skapa en norm."_s, this);
    m_unlock->setObjectName(u"ButtonAndra"_s);
    layout->addWidget(m_unlock);

    // Nr, Norm and the nutrients except water and ash.
    using namespace TableLayout;
    static const QStringList firstTitles = {u"kJ"_s,     u"kcal"_s,   QString(),  QString(),
                                            u"Prot g"_s, u"Fett g"_s, u"Kolh g"_s};
    for (int c = 0; c < m_model->columnCount(); ++c) {
        const bool hidden = (c >= Portionsstorlek && c <= Avfall) || c > LastNutrient ||
                            c == FirstNutrient + 2 || c == FirstNutrient + 3;
        m_table->setColumnHidden(c, hidden);
        if (c >= FirstNutrient && c <= LastNutrient) {
            const int index = c - FirstNutrient;
            const QString title = index < firstTitles.size() && !firstTitles[index].isEmpty()
                                      ? firstTitles[index]
                                      : program.nutrients().byIndex(index).label;
            m_model->setHeaderData(c, Qt::Horizontal, title);
        }
    }

    showInputs();
    // A value typed into the norm grid is the model's at once.
    connect(m_norm, &NormGridView::rowEdited, this, [this] { m_tools.perKg.gridRow = m_norm->row(); });
    connect(m_table, &QTableView::clicked, this, [this] {
        // Energies follow protein, fat and carbohydrate, also after an edit.
        if (!m_model->isDirty()) {
            PerKgNorm::computePerKgEnergy(m_program.tables());
            const int row = m_table->currentIndex().row();
            m_model->select();
            m_table->selectRow(row);
        }
    });
    connect(m_table, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { chooseRow(i.row()); });
    for (QLineEdit* e : {m_weight, m_age})
        connect(e, &QLineEdit::textEdited, this, &PerKgNormWindow::recompute);
    for (QRadioButton* b : {m_woman, m_man})
        connect(b, &QRadioButton::clicked, this, &PerKgNormWindow::recompute);
    connect(m_activate, &QPushButton::clicked, this, &PerKgNormWindow::activate);
    connect(m_unlock, &QPushButton::clicked, this, &PerKgNormWindow::unlock);
    resize(1100, 650);
}

void PerKgNormWindow::open()
{
    m_norm->setNames(m_program.nutrients());
    PerKgNorm::computePerKgEnergy(m_program.tables());
    m_model->select();
    showInputs();
    show();
    raise();
}

void PerKgNormWindow::readInputs()
{
    PerKgNorm& k = m_tools.perKg;
    k.weight = m_weight->text();
    k.age = m_age->text();
    k.sex = m_man->isChecked() ? PerKgNorm::Sex::Male : PerKgNorm::Sex::Female;
    k.gridRow = m_norm->row();
}

void PerKgNormWindow::recompute()
{
    readInputs();
    m_tools.perKg.choose();
    showInputs();
}

void PerKgNormWindow::chooseRow(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    readInputs();
    m_tools.perKg.choose(m_model->record(row).value(0).toInt());
    showInputs();
}

void PerKgNormWindow::activate()
{
    readInputs();
    if (m_tools.perKg.activate())
        setWindowTitle(m_program.norm.caption);
}

void PerKgNormWindow::unlock()
{
    if (!m_tools.perKg.unlock())
        return;
    m_table->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    m_help->show();
    m_nnrNote->hide();
    m_unlock->hide();
}

void PerKgNormWindow::showInputs()
{
    const PerKgNorm& k = m_tools.perKg;
    if (m_weight->text() != k.weight)
        m_weight->setText(k.weight);
    if (m_age->text() != k.age)
        m_age->setText(k.age);
    m_man->setChecked(k.sex == PerKgNorm::Sex::Male);
    m_woman->setChecked(k.sex != PerKgNorm::Sex::Male);
    m_norm->setRow(k.gridRow);
    m_activate->setText(k.activateCaption());
    m_problem->setText(k.problem);
}
