#pragma once

#include "views/AnalysisWindow.h"

class AnalysisViews;
class EnergyPieView;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

// "Näringen i siffror": the selected row beside the meal, the day and the norm.
class RowNutrientsWindow : public AnalysisWindow
{
    Q_OBJECT
public:
    RowNutrientsWindow(AnalysisViews& views, QWidget* mainWindow);
    QTableWidget* grid() const { return m_grid; }

private:
    QTableWidget* m_grid;
};

// "Näring per kg kroppsvikt".
class PerKgWindow : public AnalysisWindow
{
    Q_OBJECT
public:
    PerKgWindow(AnalysisViews& views, QWidget* mainWindow);
    QTableWidget* grid() const { return m_grid; }
    QLineEdit* weight() const { return m_weight; }

private:
    QTableWidget* m_grid;
    QLineEdit* m_weight;
};

// "Måltidens näring per 100 gram", with its text export.
class MealPer100gWindow : public AnalysisWindow
{
    Q_OBJECT
public:
    MealPer100gWindow(AnalysisViews& views, QWidget* mainWindow);
    QTableWidget* grid() const { return m_grid; }
    QLineEdit* mealWeight() const { return m_mealWeight; }
    QLineEdit* correctedWeight() const { return m_corrected; }

private:
    QTableWidget* m_grid;
    QLineEdit* m_mealWeight;
    QLineEdit* m_corrected;
};

// "Energifördelning" of the selected meal row.
class EnergyCircleWindow : public AnalysisWindow
{
    Q_OBJECT
public:
    EnergyCircleWindow(AnalysisViews& views, QWidget* mainWindow);
    EnergyPieView* pie() const { return m_pie; }

private:
    EnergyPieView* m_pie;
};

// "Salt (NaCl) i förhållande till behovet".
class SaltWindow : public AnalysisWindow
{
    Q_OBJECT
public:
    SaltWindow(AnalysisViews& views, QWidget* mainWindow);
    QProgressBar* bar() const { return m_bar; }
    QPlainTextEdit* memo() const { return m_memo; }

private:
    QProgressBar* m_bar;
    QPlainTextEdit* m_memo;
};
