#pragma once

#include "norms/AgeGroups.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <span>

class NormGridView;
class NormTools;
class Program;
class QBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

// The frame every norm tool window shares: a window of its own, created once
// and shown from the menu, that shows the inputs of the registration open now
// (`showInputs()`, also after every recalculation while it is visible) and
// hands the user's changes to its tool. It builds the parts the tools have
// in common: the "Kvinna"/"Man" choice, the grid of labelled input cells,
// the proposed-norm grid, the basis text and the line for a problem.
class NormToolWindow : public QWidget
{
    Q_OBJECT
public:
    using Sex = AgeGroups::Sex;

    NormToolWindow(Program& program, NormTools& tools, const QString& objectName, const QString& title,
                   QWidget* parent);

    // What the menu does: the window shows the registration's inputs (and
    // the nutrient names of its norm grid), then itself.
    virtual void open();
    // Shows the tool's inputs and results as the registration holds them.
    virtual void showInputs() = 0;

protected:
    Program& program() const { return m_program; }
    NormTools& tools() const { return m_tools; }

    // "Kvinna" and "Man", objects "RadioButtonKvinna" and "RadioButtonMan".
    void addSexButtons(QBoxLayout* layout, QWidget* parent);
    Sex sex() const;
    void showSex(Sex sex);
    QRadioButton* womanButton() const { return m_woman; }
    QRadioButton* manButton() const { return m_man; }

    // A grid of `labels` in column 0 and typed values in column 1.
    QTableWidget* addInputGrid(const QString& objectName, const QStringList& labels);
    void readCells(std::span<QString> cells) const;
    void showCells(std::span<const QString> cells);

    // The proposed norm "StringGrid2" (72 nutrients).
    NormGridView* addNormGrid(QBoxLayout* layout);
    NormGridView* normGrid() const { return m_normGrid; }

    QLabel* basisLabel(const QString& text);
    // A red line for what keeps the inputs from giving a norm.
    QLabel* problemLabel();
    QPushButton* button(const QString& text, const QString& objectName);

private:
    Program& m_program;
    NormTools& m_tools;
    QRadioButton* m_woman = nullptr;
    QRadioButton* m_man = nullptr;
    QTableWidget* m_inputGrid = nullptr;
    NormGridView* m_normGrid = nullptr;
};
