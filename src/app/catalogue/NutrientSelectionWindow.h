#pragma once

#include "catalogue/NutrientSelectionForm.h"

#include <QDialog>
#include <QHash>

class Program;
class QCheckBox;
class QLabel;

// "Val av näringämnen": one check box per nutrient; OK (and closing the
// window) keeps the choice in "nvval.txt"; "Spara"/"Hämta" handle named
// selection files.
class NutrientSelectionWindow : public QDialog
{
    Q_OBJECT
public:
    explicit NutrientSelectionWindow(Program& program, QWidget* parent = nullptr);

    QCheckBox* box(int number) const { return m_boxes.value(number); }
    // Refreshes the boxes from the program's selection (after it changed elsewhere).
    void showSelection();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void takeBoxes();
    void confirm();

    Program& m_program;
    NutrientSelectionForm m_form;
    QHash<int, QCheckBox*> m_boxes;
    QLabel* m_aminoHeading;
};
