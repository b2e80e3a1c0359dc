#pragma once

#include "catalogue/TableEditing.h"

#include <QObject>
#include <array>

class FoodEditorWindow;
class FoodSearchPanel;
class FoodTableWindow;
class Program;
class QAction;
class QWidget;
class StandardWeightsWindow;

// The windows that keep the catalogue: the four table windows of the menu
// "Register", the one-food editor and the standard weights of the food
// list's pop-up menu. Created once, hidden, shown on demand.
class CatalogueWindows : public QObject
{
    Q_OBJECT
public:
    CatalogueWindows(Program& program, QWidget* mainWindow);

    // Opens each table window from its menu item, in the order National,
    // Manufacturers, Own, Commercial.
    void connectMenu(const std::array<QAction*, 4>& items);
    // "Importera artiklar från leverantör".
    void connectImport(QAction* item);
    // The pop-up menu's "Ändra i livsmedelstabellen" and "Standardvikter".
    void connectFoodList(FoodSearchPanel* panel);

    FoodTableWindow* tableWindow(TableEditing::TableWindowKind kind) const
    {
        return m_tables[std::size_t(kind)];
    }
    FoodEditorWindow* foodEditor() const { return m_editor; }
    StandardWeightsWindow* standardWeights() const { return m_weights; }

    void showTable(TableEditing::TableWindowKind kind);

private:
    Program& m_program;
    std::array<FoodTableWindow*, 4> m_tables{};
    FoodEditorWindow* m_editor;
    StandardWeightsWindow* m_weights;
};
