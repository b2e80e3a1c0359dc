#pragma once

#include "registration/MealEditor.h"

#include <QObject>
#include <QString>
#include <functional>

class MealCellDelegate;
class MealPanel;
class Program;
class QLineEdit;
class QListWidget;
class QTableWidget;

// Gives the meal side of the main window its behaviour: the meal grid shows
// the rows of the current meal and passes typed cells, keys, clicks and drops
// to the program's operations; the meal buttons, the day selector, the row
// buttons and the unit-weight list do the same. All state stays in the core.
class MealGridController : public QObject
{
    Q_OBJECT
public:
    MealGridController(Program& program, MealPanel* panel, QObject* parent = nullptr);

    // The search box that Enter and Escape send the focus to.
    void setSearchBox(QLineEdit* searchBox) { m_searchBox = searchBox; }
    // The food list that "OK" and drops take the selected item from, and
    // which may be dragged onto the grid.
    void setFoodList(QListWidget* foodList);
    // The hidden line (name{code}portion@unit) of the item selected in the
    // food list. By default the current item's Qt::UserRole data.
    std::function<QString()> selectedFoodListLine;

    QTableWidget* grid() const;

    // Commits the cell being edited, if any, as leaving it would: called
    // before the meal or the day shown changes under it.
    void finishEditing();
    // The unit-weight list of the grid's current row, opened from the
    // keyboard (Menu key, Shift+F10): it takes the focus, arrows move, Enter
    // chooses, Escape closes it.
    void showUnitListForCurrentRow();

public slots:
    // Double-click, Enter or "OK" on a food-list item.
    void addCatalogueItem(const QString& foodListLine);
    // A food-list item dropped onto a grid row: inserted there.
    void dropOnRow(int row);
    // Rewrites the grid, the meal buttons and the day selector from the rows.
    void refreshMealGrid();

signals:
    // Letters typed in the grid belong in the search box.
    void lettersTyped(const QString& text);
    // The meal button of the meal already shown was clicked again (its
    // recent foods may be listed).
    void mealButtonReclicked(int meal);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class MealCellDelegate;
    // A key that commits the current cell; `text` as typed (or as shown
    // when the cell was not edited).
    void commit(const QString& text, MealEditor::CommitKey key, bool edited);
    // An edited cell left another way than by Enter or an arrow: its row and
    // column as they were while it was edited (a click has already moved the
    // current cell on).
    void commitAt(int row, int column, const QString& text, MealEditor::CommitKey key);
    void afterCommit(int row, MealEditor::CommitKey key);
    void moveRow(int step);
    void showUnitList(int row, const QPoint& viewportPos);
    void hideUnitList();
    // A line of the unit-weight list chosen by click or Enter.
    void chooseUnitLine(int line);
    void focusSearchBox();
    void applyRowColours();

    Program& m_program;
    MealPanel* m_panel;
    QTableWidget* m_grid;
    QWidget* m_viewport;
    QListWidget* m_unitList;
    MealCellDelegate* m_delegate = nullptr;
    QLineEdit* m_searchBox = nullptr;
    QListWidget* m_foodList = nullptr;
    bool m_updating = false;
    int m_filledEnd = 200; // grid rows that may hold text
    bool m_colouredRows = false;
};
