#pragma once

#include "views/AnalysisWindow.h"

class AnalysisViews;
class EnergyPieView;
class LabelledBarsWidget;
class QButtonGroup;
class QCheckBox;
class QListWidget;
class QToolButton;

// "Varifrån kommer näringen.": the foods ranked by weight or by one nutrient.
class NutrientSourcesWindow : public AnalysisWindow
{
    Q_OBJECT
public:
    NutrientSourcesWindow(AnalysisViews& views, QWidget* mainWindow);
    QListWidget* measures() const { return m_measures; }
    LabelledBarsWidget* chart() const { return m_chart; }
    int barsPerPage() const { return m_perPage; }

    // Bars per page from the chart's height, no page holding a single bar.
    void pageSources();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPage();

    AnalysisViews& m_views;
    QListWidget* m_measures;
    QButtonGroup* m_days;
    LabelledBarsWidget* m_chart;
    QWidget* m_pager;
    int m_perPage = 1;
    int m_page = 0;
};

// "Antalet gram per livsmedelsgrupp.".
class FoodGroupsWindow : public AnalysisWindow
{
    Q_OBJECT
public:
    FoodGroupsWindow(AnalysisViews& views, QWidget* mainWindow);
    LabelledBarsWidget* chart() const { return m_chart; }
    QCheckBox* rawFoodsOnly() const { return m_rawOnly; }

signals:
    // The main-window button's caption follows the check box.
    void buttonCaptionChanged(const QString& caption);

private:
    LabelledBarsWidget* m_chart;
    QCheckBox* m_rawOnly;
};

// "Fettsammansättning energi %".
class FatCompositionWindow : public AnalysisWindow
{
    Q_OBJECT
public:
    FatCompositionWindow(AnalysisViews& views, QWidget* mainWindow);
    LabelledBarsWidget* bars() const { return m_bars; }
    EnergyPieView* pie() const { return m_pie; }
    LabelledBarsWidget* omega() const { return m_omega; }
    LabelledBarsWidget* ratio() const { return m_ratio; }

private:
    LabelledBarsWidget* m_bars;
    EnergyPieView* m_pie;
    LabelledBarsWidget* m_omega;
    LabelledBarsWidget* m_ratio;
};
