#pragma once

#include <QWidget>

class NormTools;
class Program;
class QLabel;
class QPushButton;
class QTableWidget;

// "Aktiviteter med BMR-faktor.": the activity table, read-only until the
// table word is given; then editable, and "Spara" rewrites "aktiv.txt". The
// picker of the activity window reads the table again after saving.
class ActivityTableWindow : public QWidget
{
    Q_OBJECT
public:
    ActivityTableWindow(Program& program, NormTools& tools, QWidget* parent = nullptr);

    QTableWidget* grid() const { return m_grid; }
    bool editable() const;
    // Fills the grid from the table.
    void showTable();
    void unlock();
    void save();

signals:
    void tableSaved();

private:
    Program& m_program;
    NormTools& m_tools;
    QTableWidget* m_grid;
    QLabel* m_note;
    QPushButton* m_unlock;
    QPushButton* m_save;
};
