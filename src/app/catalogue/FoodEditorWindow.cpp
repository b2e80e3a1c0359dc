#include "catalogue/FoodEditorWindow.h"

#include "program/Program.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

FoodEditorWindow::FoodEditorWindow(Program& program, QWidget* parent)
    : QWidget(parent, Qt::Window), m_form(program.tables(), program.dialogs(), program.nutrients())
{
    setObjectName(u"FormAndraNv"_s);
    auto* layout = new QVBoxLayout(this);
    // When a change shows: the food list at the next start, a meal row the
    // next time the food is put into a meal.
    auto* note =
        new QLabel((FoodEditorForm::note() +
                    QStringList{u"Ändringen syns i livsmedelslistan nästa gång programmet startas och i en "
                                "måltid nästa gång livsmedlet läggs in."_s})
                       .join(u'\n'),
                   this);
    note->setObjectName(u"LabelNote"_s);
    layout->addWidget(note);
    m_grid = new QTableWidget(FoodEditorForm::RowCount, 2, this);
    m_grid->setObjectName(u"StringGridNv"_s);
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->setColumnWidth(0, 160);
    m_grid->setColumnWidth(1, 260);
    layout->addWidget(m_grid, 1);
    auto* buttons = new QHBoxLayout;
    auto* apply = new QPushButton(u"Verkställ"_s, this);
    apply->setObjectName(u"ButtonVerkstall"_s);
    auto* cancel = new QPushButton(u"Avbryt"_s, this);
    cancel->setObjectName(u"ButtonAvbryt"_s);
    buttons->addWidget(apply);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(apply, &QPushButton::clicked, this, &FoodEditorWindow::apply);
    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_grid, &QTableWidget::cellChanged, this, [this](int row, int column) {
        if (!m_updating && column == 1)
            m_form.setValue(row, m_grid->item(row, column)->text());
    });
    resize(460, 700);
}

void FoodEditorWindow::openFood(const QString& code)
{
    if (!m_form.open(code))
        return;
    setWindowTitle(m_form.caption());
    refresh();
    show();
    raise();
}

void FoodEditorWindow::refresh()
{
    m_updating = true;
    for (int r = 0; r < FoodEditorForm::RowCount; ++r) {
        auto* label = new QTableWidgetItem(m_form.label(r));
        label->setFlags(label->flags() & ~Qt::ItemIsEditable);
        m_grid->setItem(r, 0, label);
        m_grid->setItem(r, 1, new QTableWidgetItem(m_form.value(r)));
    }
    m_updating = false;
}

void FoodEditorWindow::apply()
{
    // A cell still being typed in counts.
    if (QWidget* editor = m_grid->focusWidget(); editor && editor != m_grid)
        m_grid->setFocus();
    m_form.apply();
}
