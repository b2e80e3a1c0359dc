#include "lists/RecentFilesView.h"

#include "program/Program.h"

#include <QListWidget>
#include <QPushButton>

RecentFilesView::RecentFilesView(Program& program, QListWidget* list, QPushButton* close, QObject* parent)
    : QObject(parent), m_program(program), m_list(list), m_close(close)
{
    connect(m_close, &QPushButton::clicked, this, &RecentFilesView::hide);
    connect(m_list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { choose(m_list->row(item)); });
    connect(m_list, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { choose(m_list->row(item)); });
}

void RecentFilesView::show()
{
    m_list->clear();
    m_list->addItems(m_program.userLists().recentFiles.shown());
    m_list->show();
    m_close->show();
    m_list->setFocus();
}

void RecentFilesView::hide()
{
    m_list->hide();
    m_close->hide();
}

void RecentFilesView::choose(int row)
{
    if (row < 0 || m_list->isHidden())
        return;
    const QString name = m_list->item(row)->text();
    hide();
    // The first entry only closes the list.
    if (row > 0)
        emit fileChosen(name);
}
