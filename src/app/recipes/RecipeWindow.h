#pragma once

#include <QWidget>

class Program;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class RecipePrinter;

// "Recept": the fields of a recipe besides its ingredient rows, which are the
// current meal of the main window. Loading a recipe fills the fields; the
// buttons store the meal as a recipe in either register or delete the recipe
// last loaded. The fields live in the program's recipe state, so loading a
// recipe while the window is hidden is shown the next time it opens.
class RecipeWindow : public QWidget
{
    Q_OBJECT
public:
    explicit RecipeWindow(Program& program, QWidget* parent = nullptr);

    QLineEdit* titleEdit() const { return m_title; }
    QLineEdit* group1Edit() const { return m_group1; }
    QLineEdit* group2Edit() const { return m_group2; }
    QLineEdit* portionsEdit() const { return m_portions; }
    QLineEdit* extra1Edit() const { return m_extra1; }
    QLineEdit* extra2Edit() const { return m_extra2; }
    QPlainTextEdit* methodEdit() const { return m_method; }
    // The finished dish's weight, and the raw weight and change beside it.
    QLineEdit* cookedWeightEdit() const { return m_cooked; }
    QLabel* weightChangeLabel() const { return m_weightChange; }
    // "Skriv ut": the recipe print, also used by the cookbook.
    RecipePrinter* printer() const { return m_printer; }

    // The program's recipe fields into the controls, and back.
    void showForm();
    void takeForm();

    // "Spara i egna recept", "Spara i allmänna recept", "Ta bort detta recept".
    bool saveOwn();
    bool saveGeneral();
    bool deleteRecipe();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Program& m_program;
    QLineEdit* m_title;
    QLineEdit* m_group1;
    QLineEdit* m_group2;
    QLineEdit* m_portions;
    QLineEdit* m_extra1;
    QLineEdit* m_extra2;
    QPlainTextEdit* m_method;
    QLineEdit* m_cooked;
    QLabel* m_weightChange;
    RecipePrinter* m_printer;
    bool m_showing = false;

    void showWeightChange();
};
