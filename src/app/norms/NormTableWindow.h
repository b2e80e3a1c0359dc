#pragma once

#include <QWidget>

class Program;
class QLabel;
class QPushButton;
class NormTableModel;
class QSqlTableModel;
class QTableView;

// "Standardnormer, SNR": the norm table of the chosen edition in a grid. A
// double-click chooses a row as the norm; behind the password the rows can be
// edited, each written when the cursor leaves it. Values of NNR 2023 that rest
// on a secondary source or an estimate are marked, with a legend below.
class NormTableWindow : public QWidget
{
    Q_OBJECT
public:
    NormTableWindow(Program& program, QWidget* parent = nullptr);

    QTableView* grid() const { return m_grid; }
    QSqlTableModel* model() const;
    QLabel* sourcesLegend() const { return m_sourcesLegend; }
    bool editable() const;

    // The double-click on a grid row.
    void chooseRow(int row);
    // "Klicka här för att ändra i normtabellen."
    void unlock();
    // Shows the rows of the edition in force (after a switch in the settings).
    void showEdition();

private:
    Program& m_program;
    NormTableModel* m_model;
    QTableView* m_grid;
    QLabel* m_editNote;
    QPushButton* m_editButton;
    QLabel* m_sourcesLegend;
};
