#include "norms/ActivityTableWindow.h"

#include "base/Dialogs.h"
#include "norms/NormToolSupport.h"
#include "norms/NormTools.h"
#include "program/Program.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ActivityTableWindow::ActivityTableWindow(Program& program, NormTools& tools, QWidget* parent)
    : QWidget(parent, Qt::Window), m_program(program), m_tools(tools)
{
    setObjectName(u"FormAktskapa"_s);
    setWindowTitle(u"Aktiviteter med BMR-faktor."_s);
    auto* layout = new QVBoxLayout(this);
    m_grid = new QTableWidget(ActivityTable::MaxActivities, 3, this);
    m_grid->setObjectName(u"StringGrid1"_s);
    m_grid->setHorizontalHeaderLabels({u"Aktivitet"_s, u"Bmr"_s, u"Grupp"_s});
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setColumnWidth(0, 360);
    m_grid->setColumnWidth(2, 200);
    layout->addWidget(m_grid, 1);
    m_note = new QLabel(u"Gör ev ändringar och tillägg och klicka sedan på Spara."_s, this);
    m_note->setObjectName(u"LabelGorEvAndringar"_s);
    m_note->hide();
    layout->addWidget(m_note);
    m_unlock = new QPushButton(u"Klicka här för att ändra i aktivitetstabellen"_s, this);
    m_unlock->setObjectName(u"ButtonAndra"_s);
    m_save = new QPushButton(u"Spara"_s, this);
    m_save->setObjectName(u"ButtonSpara"_s);
    m_save->hide();
    layout->addWidget(m_unlock);
    layout->addWidget(m_save);
    connect(m_unlock, &QPushButton::clicked, this, &ActivityTableWindow::unlock);
    connect(m_save, &QPushButton::clicked, this, &ActivityTableWindow::save);
    resize(700, 600);
}

bool ActivityTableWindow::editable() const
{
    return m_grid->editTriggers() != QAbstractItemView::NoEditTriggers;
}

void ActivityTableWindow::showTable()
{
    m_grid->clearContents();
    int r = 0;
    for (const ActivityTable::Activity& a : m_tools.activities.table.activities()) {
        m_grid->setItem(r, 0, new QTableWidgetItem(a.name));
        m_grid->setItem(r, 1, new QTableWidgetItem(a.factor));
        m_grid->setItem(r, 2, new QTableWidgetItem(a.group));
        ++r;
    }
}

void ActivityTableWindow::unlock()
{
    if (!NormToolSupport::unlockWithTableWord(m_program.normHost()))
        return;
    m_grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    m_grid->resizeColumnsToContents();
    m_note->show();
    m_save->show();
    m_unlock->hide();
}

void ActivityTableWindow::save()
{
    std::vector<ActivityTable::Activity> rows;
    const auto text = [this](int r, int c) {
        const QTableWidgetItem* i = m_grid->item(r, c);
        return i ? i->text().trimmed() : QString();
    };
    for (int r = 0; r < m_grid->rowCount(); ++r)
        rows.push_back({text(r, 0), text(r, 1), text(r, 2)});
    const QString path = m_program.filePath(QString::fromLatin1(ActivityTable::FileName));
    if (!ActivityTable::write(path, rows)) {
        m_program.dialogs().message(u"Kan ej spara aktivitetslistan"_s);
        return;
    }
    m_tools.readActivityTable(path);
    m_program.dialogs().message(u"Aktivitetslistan sparad"_s);
    emit tableSaved();
}
