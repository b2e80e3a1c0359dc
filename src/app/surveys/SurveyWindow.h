#pragma once

#include <QWidget>

class DietSurvey;
class Program;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QTimer;
class SurveyTableModel;

// "Kostregistrering": the diet-survey table of many persons. Foods chosen in
// the main window's food list come here while the window is visible; the
// grams typed recompute the row half a second after the last key.
class SurveyWindow : public QWidget
{
    Q_OBJECT
public:
    SurveyWindow(Program& program, QWidget* parent = nullptr);

    QTableView* grid() const { return m_grid; }
    SurveyTableModel* model() const { return m_model; }
    QListWidget* unitList() const { return m_unitList; }
    QTimer* typingTimer() const { return m_typingTimer; }
    // Enter and Escape send the focus here (the main window's search box).
    void setSearchBox(QLineEdit* box) { m_searchBox = box; }

    // Shows the unit list of a data row at a point of the grid's viewport.
    void showUnitList(int row, const QPoint& viewportPos);
    void hideUnitList();
    void focusSearchBox();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class SurveyCellDelegate;
    void typingPaused();
    void chooseUnit(int line);
    void showNutrientColumns();

    Program& m_program;
    DietSurvey& m_survey;
    SurveyTableModel* m_model;
    QMenuBar* m_menu;
    QTableView* m_grid;
    QListWidget* m_unitList;
    QPlainTextEdit* m_help;
    QPushButton* m_closeHelp;
    QTimer* m_typingTimer;
    QLineEdit* m_searchBox = nullptr;
    QWidget* m_editor = nullptr; // the cell editor being typed in
    int m_unitRow = 0;
    int m_shownNutrients = -1;
};
