#pragma once

#include "catalogue/StandardWeightsForm.h"

#include <QWidget>

class Program;
class QTableWidget;

// "Standardvikter": the units and weights of national foods in two grids,
// copied between foods and stored in the national table. A stored weight
// is used the next time the food is put into a meal.
class StandardWeightsWindow : public QWidget
{
    Q_OBJECT
public:
    StandardWeightsWindow(Program& program, QWidget* parent = nullptr);

    StandardWeightsForm& form() { return m_form; }
    QTableWidget* grid(int which) const { return m_grids[which]; }

    void openFood(const QString& code);
    void moveWhole();
    void copyWeights();
    void save(int which);

private:
    void refresh();

    StandardWeightsForm m_form;
    QTableWidget* m_grids[2];
    bool m_updating = false;
};
