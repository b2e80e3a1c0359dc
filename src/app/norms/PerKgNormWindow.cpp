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
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

PerKgNormWindow::PerKgNormWindow(Program& program, NormTools& tools, QWidget* parent)
    : NormToolWindow(program, tools, u"FormKgKroppsvikt"_s, u"Normer per kg kroppsvikt"_s, parent)
{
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
    addSexButtons(new QVBoxLayout(sexBox), sexBox);
    inputs->addWidget(sexBox);
    m_activate = button(QString(), u"ButtonAktivera"_s);
    inputs->addWidget(m_activate);
    inputs->addWidget(basisLabel(PerKgNorm::basisText()), 1);
    layout->addLayout(inputs);
    m_problem = problemLabel();
    layout->addWidget(m_problem);
    addNormGrid(layout);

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
    m_unlock = button(u"Klicka här för att ändra/skapa en norm."_s, u"ButtonAndra"_s);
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
    connect(normGrid(), &NormGridView::rowEdited, this,
            [this] { this->tools().perKg.inputs().gridRow = normGrid()->row(); });
    // While the table is being edited, a row is written when the cursor leaves
    // it; its energies then follow. The table is read again only then, never
    // between the two clicks of a double-click that chooses a norm.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (m_editable)
            QTimer::singleShot(0, this, &PerKgNormWindow::refreshEnergies);
    });
    connect(m_table, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { chooseRow(i.row()); });
    m_table->installEventFilter(this);
    for (QLineEdit* e : {m_weight, m_age})
        connect(e, &QLineEdit::textEdited, this, &PerKgNormWindow::recompute);
    for (QRadioButton* b : {womanButton(), manButton()})
        connect(b, &QRadioButton::clicked, this, &PerKgNormWindow::recompute);
    connect(m_activate, &QPushButton::clicked, this, &PerKgNormWindow::activate);
    connect(m_unlock, &QPushButton::clicked, this, &PerKgNormWindow::unlock);
    resize(1100, 650);
}

void PerKgNormWindow::open()
{
    refreshEnergies();
    NormToolWindow::open();
}

void PerKgNormWindow::refreshEnergies()
{
    if (m_model->isDirty())
        return;
    PerKgNorm::computePerKgEnergy(program().tables());
    const int row = m_table->currentIndex().row();
    const int column = std::max(0, m_table->currentIndex().column());
    m_model->select();
    if (row >= 0)
        m_table->setCurrentIndex(m_model->index(row, column));
}

bool PerKgNormWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Enter on a row chooses it, as a double-click does. While a cell is
    // edited the keys go to its editor, not here.
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            chooseRow(m_table->currentIndex().row());
            return true;
        }
    }
    return NormToolWindow::eventFilter(watched, event);
}

void PerKgNormWindow::readInputs()
{
    PerKgNorm::Inputs& in = tools().perKg.inputs();
    in.weight = m_weight->text();
    in.age = m_age->text();
    in.sex = sex();
    in.gridRow = normGrid()->row();
}

void PerKgNormWindow::recompute()
{
    readInputs();
    tools().perKg.choose();
    showInputs();
}

void PerKgNormWindow::chooseRow(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    readInputs();
    tools().perKg.choose(m_model->record(row).value(0).toInt());
    showInputs();
}

void PerKgNormWindow::activate()
{
    readInputs();
    if (tools().perKg.activate())
        setWindowTitle(program().norm.caption);
}

void PerKgNormWindow::unlock()
{
    if (!tools().perKg.unlock())
        return;
    m_editable = true;
    m_table->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    m_help->show();
    m_nnrNote->hide();
    m_unlock->hide();
}

void PerKgNormWindow::showInputs()
{
    const PerKgNorm& k = tools().perKg;
    const PerKgNorm::Inputs& in = k.inputs();
    if (m_weight->text() != in.weight)
        m_weight->setText(in.weight);
    if (m_age->text() != in.age)
        m_age->setText(in.age);
    showSex(in.sex);
    normGrid()->setRow(in.gridRow);
    m_activate->setText(k.activateCaption());
    m_problem->setText(in.problem);
}
