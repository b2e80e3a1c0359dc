#pragma once

#include <QString>
#include <array>

class Dialogs;
class TableStore;

// "Standardvikter": the units and weights of foods of the national table in
// two grids of 2 x 12 cells, copied between foods and stored. Row 0 holds
// the code and the name; rows 1-8 the unit names and weights (the primary
// unit first, stored also as extra unit 1); row 9 the waste.
class StandardWeightsForm
{
public:
    static constexpr int Columns = 2;
    static constexpr int Rows = 12;
    using Grid = std::array<std::array<QString, Rows>, Columns>; // [column][row]

    StandardWeightsForm(TableStore& store, Dialogs& dialogs);

    const Grid& grid(int which) const { return m_grids[std::size_t(which)]; }
    QString cell(int which, int column, int row) const;
    void setCell(int which, int column, int row, const QString& text);

    // Fills the first grid from livtab100; "Hittar inte livsmedlet" when the
    // code is not there (the grid is left as it was).
    bool open(const QString& code);
    // "Flytta hela": the whole first grid into the second.
    void moveWhole();
    // "Kopiera vikter": the first grid's units and weights (column 1, rows 1
    // on) into the second, which keeps its own code and name.
    void copyWeights();
    // "Spara" under grid `which` (0 or 1): stores its units, weights and
    // waste on the food whose code is in its cell (0, 0). A weight that is not
    // a number or is negative is named and nothing is stored.
    bool save(int which);

private:
    TableStore& m_store;
    Dialogs& m_dialogs;
    std::array<Grid, 2> m_grids;
};
