#include "catalogue/CatalogueWindows.h"

#include "catalogue/ArticleImport.h"
#include "catalogue/FoodEditorWindow.h"
#include "catalogue/FoodSearchPanel.h"
#include "catalogue/FoodTableWindow.h"
#include "catalogue/StandardWeightsWindow.h"

#include "program/Program.h"

#include <QAction>

using TableEditing::TableWindowKind;

CatalogueWindows::CatalogueWindows(Program& program, QWidget* mainWindow)
    : QObject(mainWindow), m_program(program)
{
    for (TableWindowKind kind : {TableWindowKind::National, TableWindowKind::Manufacturers,
                                 TableWindowKind::Own, TableWindowKind::Commercial}) {
        auto* w = new FoodTableWindow(program, kind, mainWindow);
        w->hide();
        m_tables[std::size_t(kind)] = w;
    }
    // A food copied into the own table shows in the own-foods window.
    connect(tableWindow(TableWindowKind::National), &FoodTableWindow::ownTableChanged,
            tableWindow(TableWindowKind::Own), &FoodTableWindow::reload);
    m_editor = new FoodEditorWindow(program, mainWindow);
    m_editor->hide();
    m_weights = new StandardWeightsWindow(program, mainWindow);
    m_weights->hide();
}

void CatalogueWindows::showTable(TableWindowKind kind)
{
    FoodTableWindow* w = tableWindow(kind);
    w->show();
    w->raise();
    w->activateWindow();
}

void CatalogueWindows::connectMenu(const std::array<QAction*, 4>& items)
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i])
            connect(items[i], &QAction::triggered, this, [this, i] { showTable(TableWindowKind(i)); });
    }
}

void CatalogueWindows::connectFoodList(FoodSearchPanel* panel)
{
    connect(panel, &FoodSearchPanel::tableEditRequested, m_editor, &FoodEditorWindow::openFood);
    connect(panel, &FoodSearchPanel::standardWeightsRequested, m_weights, &StandardWeightsWindow::openFood);
}

void CatalogueWindows::connectImport(QAction* item)
{
    if (!item)
        return;
    connect(item, &QAction::triggered, this, [this] {
        if (ArticleImport::run(m_program.tables(), m_program.dialogs(), m_program.catalogue(),
                               m_program.registrationFolder()) > 0) {
            tableWindow(TableWindowKind::Manufacturers)->reload();
            tableWindow(TableWindowKind::Commercial)->reload();
            emit m_program.catalogueChanged();
        }
    });
}
