#include "norms/ActivitiesWindow.h"

#include "base/Dialogs.h"
#include "lang/LanguageText.h"
#include "norms/ActivityTableWindow.h"
#include "norms/NormTools.h"
#include "program/Program.h"
#include "program/WidgetNames.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHorizontalStackedBarSeries>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

using namespace Qt::StringLiterals;

namespace
{

QTableWidget* activityGrid(QWidget* parent, const QString& name, const QStringList& titles)
{
    auto* g = new QTableWidget(Activities::Rows, 4, parent);
    g->setObjectName(name);
    g->setHorizontalHeaderLabels(titles);
    g->setColumnWidth(0, 300);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int r = 0; r < Activities::Rows; ++r) {
        for (int c = 0; c < 4; ++c)
            g->setItem(r, c, new QTableWidgetItem);
    }
    return g;
}

} // namespace

ActivitiesWindow::ActivitiesWindow(Program& program, NormTools& tools, QWidget* parent)
    : NormToolWindow(program, tools, u"FormAktiv"_s, u"Dina aktiviteter"_s, parent)
{
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    layout->addLayout(left, 3);
    layout->addLayout(right, 2);

    auto* person = new QHBoxLayout;
    auto* form = new QFormLayout;
    m_age = new QLineEdit(this);
    m_age->setObjectName(u"EditAge"_s);
    m_weight = new QLineEdit(this);
    m_weight->setObjectName(u"Editkg"_s);
    form->addRow(named(new QLabel(u"Ålder"_s, this), u"LabelAlder"_s), m_age);
    form->addRow(named(new QLabel(u"Vikt, kg"_s, this), u"LabelViktKg"_s), m_weight);
    person->addLayout(form);
    auto* sexBox = new QWidget(this);
    sexBox->setObjectName(u"RadioGroupSex"_s);
    addSexButtons(new QVBoxLayout(sexBox), sexBox);
    person->addWidget(sexBox);
    auto* unitBox = new QWidget(this);
    unitBox->setObjectName(u"RadioGroupKcal"_s);
    auto* unitLayout = new QVBoxLayout(unitBox);
    m_kcal = new QRadioButton(u"kcal"_s, unitBox);
    m_kcal->setObjectName(u"RadioButtonKcal"_s);
    m_kj = new QRadioButton(u"kJ"_s, unitBox);
    m_kj->setObjectName(u"RadioButtonKJ"_s);
    unitLayout->addWidget(m_kcal);
    unitLayout->addWidget(m_kj);
    person->addWidget(unitBox);
    auto* totals = new QFormLayout;
    m_bmr = new QLineEdit(this);
    m_bmr->setObjectName(u"EditBMR"_s);
    m_bmr->setReadOnly(true);
    m_total = new QLineEdit(this);
    m_total->setObjectName(u"EditTot"_s);
    m_total->setReadOnly(true);
    m_minutesLeft = new QLineEdit(this);
    m_minutesLeft->setObjectName(u"EditMinKvar"_s);
    m_minutesLeft->setReadOnly(true);
    m_bmrLabel = new QLabel(u"Grundförbrukn. kcal"_s, this);
    m_bmrLabel->setObjectName(u"LabelGrundforbruknKcal"_s);
    m_totalLabel = new QLabel(u"Aktivitet kcal"_s, this);
    m_totalLabel->setObjectName(u"LabelAktivitetKcal"_s);
    totals->addRow(m_bmrLabel, m_bmr);
    totals->addRow(m_totalLabel, m_total);
    totals->addRow(named(new QLabel(u"Minuter kvar av dygnet"_s, this), u"LabelMinuterKvarAv"_s),
                   m_minutesLeft);
    person->addLayout(totals);
    left->addLayout(person);
    m_problem = problemLabel();
    left->addWidget(m_problem);

    m_kcalGrid =
        activityGrid(this, u"StringGridAktiv"_s, {u"Aktivitet"_s, u"+kcal/min"_s, u"Minuter"_s, u"+kcal"_s});
    m_kjGrid =
        activityGrid(this, u"StringGridAktivKj"_s, {u"Aktivitet"_s, u"+kJ/min"_s, u"Minuter"_s, u"+kJ"_s});
    left->addWidget(m_kcalGrid, 1);
    left->addWidget(m_kjGrid, 1);

    auto* minuteButtons = new QHBoxLayout;
    for (int step : {5, 15, 30, -5, -15, -30}) {
        auto* b =
            new QPushButton((step > 0 ? u"+"_s : u"-"_s) + QString::number(std::abs(step)) + u"min"_s, this);
        b->setObjectName(u"Button"_s + (step > 0 ? u"Plus"_s : u"Minus"_s) + QString::number(std::abs(step)));
        connect(b, &QPushButton::clicked, this, [this, step] {
            readInputs();
            this->tools().activities.addMinutes(visibleGrid()->currentRow() + 1, step);
            showInputs();
        });
        minuteButtons->addWidget(b);
    }
    auto* remove = new QPushButton(u"Tabort rad"_s, this);
    remove->setObjectName(u"ButtonTabort"_s);
    connect(remove, &QPushButton::clicked, this, [this] {
        readInputs();
        this->tools().activities.removeRow(visibleGrid()->currentRow() + 1);
        showInputs();
    });
    minuteButtons->addWidget(remove);
    left->addLayout(minuteButtons);

    auto* files = new QHBoxLayout;
    auto* saveList = new QPushButton(u"Spara aktivitetslista"_s, this);
    saveList->setObjectName(u"ButtonSparaAktivitetslista"_s);
    auto* loadList = new QPushButton(u"Hämta aktivitetslista"_s, this);
    loadList->setObjectName(u"ButtonHamtaAktivitetslista"_s);
    auto* tableButton = new QPushButton(u"Aktivitetstabell"_s, this);
    tableButton->setObjectName(u"Aktivitetstabell1"_s);
    files->addWidget(saveList);
    files->addWidget(loadList);
    files->addWidget(tableButton);
    left->addLayout(files);
    connect(saveList, &QPushButton::clicked, this, [this] {
        readInputs();
        this->tools().activities.saveList();
    });
    connect(loadList, &QPushButton::clicked, this, [this] {
        if (this->tools().activities.loadList())
            showInputs();
    });

    m_groups = new QComboBox(this);
    m_groups->setObjectName(u"Cboxgrupp"_s);
    right->addWidget(m_groups);
    m_picker = new QListWidget(this);
    m_picker->setObjectName(u"ListBoxAktiv"_s);
    right->addWidget(m_picker, 1);
    auto* ok = button(u"OK"_s, u"ButtonOK"_s);
    right->addWidget(ok);

    m_chart = new QChart;
    auto* view = new QChartView(m_chart, this);
    view->setObjectName(u"ChartAktiv"_s);
    view->setMinimumHeight(220);
    right->addWidget(view, 1);
    right->addWidget(basisLabel(Activities::basisText()));

    m_tableWindow = new ActivityTableWindow(program, tools, this);
    m_tableWindow->hide();
    // A saved table reaches the picker at once.
    connect(m_tableWindow, &ActivityTableWindow::tableSaved, this, &ActivitiesWindow::fillGroups);
    connect(tableButton, &QPushButton::clicked, this, [this] {
        m_tableWindow->showTable();
        m_tableWindow->show();
        m_tableWindow->raise();
    });

    fillGroups();
    for (QLineEdit* e : {m_age, m_weight})
        connect(e, &QLineEdit::textEdited, this, &ActivitiesWindow::recompute);
    for (QRadioButton* b : {womanButton(), manButton(), m_kcal, m_kj})
        connect(b, &QRadioButton::clicked, this, &ActivitiesWindow::recompute);
    connect(m_groups, &QComboBox::currentTextChanged, this, &ActivitiesWindow::fillPicker);
    connect(m_picker, &QListWidget::itemDoubleClicked, this, &ActivitiesWindow::addChosen);
    connect(ok, &QPushButton::clicked, this, &ActivitiesWindow::addChosen);
    for (QTableWidget* g : {m_kcalGrid, m_kjGrid}) {
        connect(g, &QTableWidget::cellChanged, this,
                [this, g](int row, int column) { cellEdited(g, row, column); });
        // Both grids follow the same current row.
        connect(g, &QTableWidget::currentCellChanged, this, [this, g](int row) {
            QTableWidget* other = g == m_kcalGrid ? m_kjGrid : m_kcalGrid;
            if (row >= 0 && other->currentRow() != row) {
                const QSignalBlocker block(other);
                other->setCurrentCell(row, 0);
            }
            this->tools().activities.inputs().currentRow = row + 1;
        });
    }
    m_filling = true;
    m_age->setText(this->tools().activities.inputs().age);
    m_weight->setText(this->tools().activities.inputs().weight);
    womanButton()->setChecked(true);
    m_kcal->setChecked(true);
    m_filling = false;
    resize(1200, 700);
}

void ActivitiesWindow::fillGroups()
{
    const QSignalBlocker block(m_groups);
    m_groups->clear();
    m_groups->addItems(tools().activities.table.groups());
    m_groups->setCurrentIndex(0);
    fillPicker();
}

void ActivitiesWindow::fillPicker()
{
    m_picker->clear();
    m_picker->addItems(tools().activities.table.pickerLines(m_groups->currentText()));
}

QTableWidget* ActivitiesWindow::visibleGrid() const
{
    return tools().activities.inputs().unitKj ? m_kjGrid : m_kcalGrid;
}

void ActivitiesWindow::readInputs()
{
    Activities::Inputs& in = tools().activities.inputs();
    in.age = m_age->text();
    in.weight = m_weight->text();
    in.sex = sex();
    in.unitKj = m_kj->isChecked();
}

void ActivitiesWindow::recompute()
{
    if (m_filling)
        return;
    readInputs();
    tools().activities.recompute();
    showInputs();
}

void ActivitiesWindow::addChosen()
{
    const QListWidgetItem* item = m_picker->currentItem();
    if (!item)
        return;
    readInputs();
    if (tools().activities.addActivity(item->text())) {
        showInputs();
        visibleGrid()->setCurrentCell(tools().activities.inputs().currentRow - 1, 2);
    }
}

void ActivitiesWindow::cellEdited(QTableWidget* grid, int row, int column)
{
    if (m_filling)
        return;
    Activities& a = tools().activities;
    if (column == 2) {
        a.setMinutes(row + 1, grid->item(row, column)->text());
        showInputs();
        return;
    }
    program().dialogs().message(languageText(program().language(), u"Du kan inte ändra i denna kolumn"_s));
    showInputs();
}

void ActivitiesWindow::showInputs()
{
    m_filling = true;
    const Activities& a = tools().activities;
    const Activities::Inputs& in = a.inputs();
    if (m_age->text() != in.age)
        m_age->setText(in.age);
    if (m_weight->text() != in.weight)
        m_weight->setText(in.weight);
    showSex(in.sex);
    m_kj->setChecked(in.unitKj);
    m_kcal->setChecked(!in.unitKj);
    for (int r = 1; r <= Activities::Rows; ++r) {
        const Activities::Row& kcal = in.rows[std::size_t(r)];
        const Activities::Row kj = a.kjRow(r);
        const QStringList k1 = {kcal.text, kcal.perMinute, kcal.minutes, kcal.total};
        const QStringList k2 = {kj.text, kj.perMinute, kj.minutes, kj.total};
        for (int c = 0; c < 4; ++c) {
            m_kcalGrid->item(r - 1, c)->setText(k1[c]);
            m_kjGrid->item(r - 1, c)->setText(k2[c]);
        }
    }
    m_kcalGrid->setVisible(!in.unitKj);
    m_kjGrid->setVisible(in.unitKj);
    const Activities::Display& d = a.display();
    m_bmr->setText(d.bmrText);
    m_total->setText(d.extraText);
    m_minutesLeft->setText(d.minutesLeftText);
    m_bmrLabel->setText(u"Grundförbrukn. "_s + d.unitName);
    m_totalLabel->setText(u"Aktivitet "_s + d.unitName);
    m_problem->setText(d.problem);

    // Two stacked bars: what was eaten today, and the resting rate with the activities on it.
    m_chart->removeAllSeries();
    for (QAbstractAxis* axis : m_chart->axes())
        m_chart->removeAxis(axis);
    auto* rest = new QBarSet(u"Grundförbrukning"_s);
    auto* extra = new QBarSet(u"Aktiviteter"_s);
    *rest << d.intake << d.resting;
    *extra << 0 << d.extra;
    auto* series = new QHorizontalStackedBarSeries;
    series->append(rest);
    series->append(extra);
    series->setLabelsVisible(true);
    series->setLabelsFormat(u"@value"_s);
    m_chart->addSeries(series);
    auto* categories = new QBarCategoryAxis;
    categories->append(
        {languageText(program().language(), u"Intag"_s), languageText(program().language(), u"Förbrukn."_s)});
    auto* values = new QValueAxis;
    values->setLabelFormat(u"%.0f"_s);
    m_chart->addAxis(categories, Qt::AlignLeft);
    m_chart->addAxis(values, Qt::AlignBottom);
    series->attachAxis(categories);
    series->attachAxis(values);
    m_chart->setTitle(languageText(program().language(), u"Dagens intag och förbruktning av energi, "_s) +
                      d.unitName);
    m_filling = false;
}
