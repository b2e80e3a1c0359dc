#pragma once

#include "catalogue/FoodEditorForm.h"

#include <QWidget>

class Program;
class QTableWidget;

// The one-food editor (caption: the food's name): labels and values of one
// food in a two-column grid; "Verkställ" writes them to its table at once,
// the food list shows the change at the next start.
class FoodEditorWindow : public QWidget
{
    Q_OBJECT
public:
    FoodEditorWindow(Program& program, QWidget* parent = nullptr);

    FoodEditorForm& form() { return m_form; }
    QTableWidget* grid() const { return m_grid; }

    // Fills the grid for a food and shows the window; a code in no table is
    // told and the window stays as it was.
    void openFood(const QString& code);
    void apply();

private:
    void refresh();

    FoodEditorForm m_form;
    QTableWidget* m_grid;
    bool m_updating = false;
};
