#pragma once

#include "views/AnalysisWindow.h"

class AnalysisViews;
class EnergyPieView;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QListView;
class QListWidget;
class QStringListModel;

// "Topplistan": every food of one table by one nutrient, largest first.
class TopListWindow : public AnalysisWindow
{
    Q_OBJECT
public:
    TopListWindow(AnalysisViews& views, QWidget* mainWindow);
    QListWidget* nutrients() const { return m_nutrients; }
    // The visible list ("ListBoxSynlig"): a view over the lines, since a
    // table of thousands of foods is refilled at every click.
    QListView* list() const { return m_list; }
    int lineCount() const;
    QString line(int row) const;
    QButtonGroup* sources() const { return m_sources; }
    QLabel* heading() const { return m_heading; }

private:
    void build();

    AnalysisViews& m_views;
    QListWidget* m_nutrients;
    QListView* m_list;
    QStringListModel* m_lines;
    QButtonGroup* m_sources;
    QLabel* m_heading;
};

// "Näring per 100 g": one food beside the one shown before it.
class FoodNutrientWindow : public AnalysisWindow
{
    Q_OBJECT
public:
    FoodNutrientWindow(AnalysisViews& views, QWidget* mainWindow);
    QListWidget* left() const { return m_left; }
    QListWidget* right() const { return m_right; }
    QCheckBox* autoClose() const { return m_autoClose; }
    EnergyPieView* leftPie() const { return m_leftPie; }
    EnergyPieView* rightPie() const { return m_rightPie; }

private:
    QListWidget* m_left;
    QListWidget* m_right;
    QCheckBox* m_autoClose;
    EnergyPieView* m_leftPie;
    EnergyPieView* m_rightPie;
};
