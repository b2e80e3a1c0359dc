#pragma once

#include <QWidget>

class CompilationTableModel;
class DietSurvey;
class Program;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableView;
class QTableWidget;

// "Sammanställning": the survey compiled into meal sums, day sums and each
// person's daily average, the descriptive statistics across persons and the
// list of what in the table could not be summed as meant.
class CompilationWindow : public QWidget
{
    Q_OBJECT
public:
    CompilationWindow(Program& program, QWidget* parent = nullptr);

    QTableView* grid() const { return m_grid; }
    QTableWidget* statisticsGrid() const { return m_statistics; }
    QListWidget* problemList() const { return m_problems; }
    QTabWidget* pages() const { return m_pages; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void showCompilation();

    Program& m_program;
    DietSurvey& m_survey;
    CompilationTableModel* m_model;
    QTabWidget* m_pages;
    QTableView* m_grid;
    QTableWidget* m_statistics;
    QListWidget* m_problems;
};
