#include "norms/NormTableWindow.h"

#include "catalogue/FoodRecord.h"
#include "lang/LanguageText.h"
#include "norms/NormChoice.h"
#include "norms/NormTableModel.h"
#include "program/Program.h"
#include "tables/TableLayout.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

NormTableWindow::NormTableWindow(Program& program, QWidget* parent)
    : QWidget(parent, Qt::Window), m_program(program)
{
    setObjectName(u"FormNorm"_s);
    setWindowTitle(program.norm.caption);
    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(
        u"Dubbelklicka på den norm du vill använda\n"
        "Aktiv innebär sport eller annan fysisk aktivitet 4-5 gånger per vecka omfattande minst 30 "
        "minuter (PAL=1,8).\n"
        "Inaktiv innebär stillasittande arbete och begränsad fysisk aktivitet på fritiden (PAL=1,6),"_s,
        this);
    note->setObjectName(u"LabelDubbelklicka"_s);
    note->setStyleSheet(u"color: blue;"_s);
    layout->addWidget(note);
    m_editNote =
        new QLabel(u"Ändringar sparas när man lämnar raden, så när du gjort ändringar eller tillägg ska\n"
                   "du klicka på en annan rad, t.ex. raden ovan den där du ändrat."_s,
                   this);
    m_editNote->setObjectName(u"LabelAndringarSparasNar"_s);
    m_editNote->setStyleSheet(u"color: red;"_s);
    m_editNote->hide();
    layout->addWidget(m_editNote);

    m_model = new NormTableModel(this, program.tables().database());
    m_model->setEditStrategy(QSqlTableModel::OnRowChange);
    m_grid = new QTableView(this);
    m_grid->setObjectName(u"DBISAMDBGridNorm"_s);
    m_grid->setModel(m_model);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->verticalHeader()->hide();
    layout->addWidget(m_grid, 1);

    m_sourcesLegend = new QLabel(
        u"Gul ruta: värdet bygger på en sekundär källa eller en uppskattning, kontrollera det."_s, this);
    m_sourcesLegend->setObjectName(u"LabelNormKallor"_s);
    m_sourcesLegend->setStyleSheet(u"background-color: rgb(255, 240, 150);"_s);
    layout->addWidget(m_sourcesLegend);
    showEdition();
    connect(&program, &Program::normEditionChanged, this, &NormTableWindow::showEdition);

    m_editButton = new QPushButton(u"Klicka här för att ändra i normtabellen."_s, this);
    m_editButton->setObjectName(u"ButtonAndra"_s);
    layout->addWidget(m_editButton);

    connect(m_grid, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { chooseRow(i.row()); });
    connect(m_editButton, &QPushButton::clicked, this, &NormTableWindow::unlock);
    resize(900, 600);
}

QSqlTableModel* NormTableWindow::model() const
{
    return m_model;
}

void NormTableWindow::showEdition()
{
    const NormEdition edition = m_program.normEdition();
    m_model->showEdition(
        edition, NormEditions::cellsToCheck(m_program.tables(), edition),
        languageText(m_program.language(), u"saknas"_s),
        languageText(m_program.language(), u"Sekundär källa eller uppskattning: kontrollera värdet."_s));
    // Nr, Norm and the nutrients; not water, ash or the food-table fields.
    using namespace TableLayout;
    const NutrientList& names = m_program.nutrients();
    static const QStringList firstTitles = {u"kJ"_s,     u"kcal"_s,   QString(),  QString(),
                                            u"Prot g"_s, u"Fett g"_s, u"Kolh g"_s};
    for (int c = 0; c < m_model->columnCount(); ++c) {
        const bool nutrient = c >= FirstNutrient && c <= LastNutrient;
        const bool hidden = (c >= Portionsstorlek && c <= Avfall) || c > LastNutrient ||
                            c == FirstNutrient + 2 || c == FirstNutrient + 3;
        m_grid->setColumnHidden(c, hidden);
        if (nutrient) {
            const int index = c - FirstNutrient;
            const QString title = index < firstTitles.size() && !firstTitles[index].isEmpty()
                                      ? firstTitles[index]
                                      : names.byIndex(index).label;
            m_model->setHeaderData(c, Qt::Horizontal, title);
        }
    }
    m_grid->setColumnWidth(1, 120);
    m_sourcesLegend->setVisible(edition == NormEdition::Nnr2023);
}

bool NormTableWindow::editable() const
{
    return m_grid->editTriggers() != QAbstractItemView::NoEditTriggers;
}

void NormTableWindow::chooseRow(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    // Rows the user edited are in the table already (written when the cursor left them).
    const FoodRecord record = FoodRecord::fromSqlRecord(m_model->record(row));
    NormChoice::chooseRow(m_program.normHost(), record);
    setWindowTitle(m_program.norm.caption);
    hide();
}

void NormTableWindow::unlock()
{
    if (!NormChoice::unlockEditing(m_program.dialogs(), m_program.settings().tablePassword))
        return;
    // A double-click still chooses the row; editing starts by typing or F2.
    m_grid->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    m_editNote->show();
    m_editButton->hide();
}
