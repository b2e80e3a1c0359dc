#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <vector>

class QButtonGroup;
class QTableWidget;

// A small tool window that stays beside the main window: created once at
// start-up, hidden when closed, shown again where the user left it.
class AnalysisWindow : public QWidget
{
    Q_OBJECT
public:
    AnalysisWindow(const QString& objectName, const QString& caption, QWidget* mainWindow);

    // Shows the window (beside the main window the first time) and raises it.
    void showBeside();

protected:
    // A titled group of radio buttons; ids are the item numbers.
    QButtonGroup* radioGroup(const QString& objectName, const QString& title, const QStringList& items,
                             QWidget* parent, bool vertical = true);

private:
    bool m_placed = false;
};

// Writes a table's texts into a grid of fixed size, touching only the cells
// whose text changed; rows after the table are emptied.
template <std::size_t Columns>
void showTable(QTableWidget* grid, const std::vector<std::array<QString, Columns>>& rows,
               int firstGridRow = 0);
void setCellText(QTableWidget* grid, int row, int column, const QString& text);
int gridRowCount(QTableWidget* grid);
// A grid of rows × columns with an item in every cell, no headers, not editable.
void prepareGrid(QTableWidget* grid, int rows, int columns);

template <std::size_t Columns>
void showTable(QTableWidget* grid, const std::vector<std::array<QString, Columns>>& rows, int firstGridRow)
{
    const int gridRows = gridRowCount(grid);
    for (int r = firstGridRow; r < gridRows; ++r) {
        const std::size_t i = std::size_t(r - firstGridRow);
        for (std::size_t c = 0; c < Columns; ++c)
            setCellText(grid, r, int(c), i < rows.size() ? rows[i][c] : QString());
    }
}
