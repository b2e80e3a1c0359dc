#pragma once

#include <QObject>

class AnalysisViews;
class EnergyCircleWindow;
class FatCompositionWindow;
class FoodGroupsWindow;
class FoodNutrientWindow;
class MainWindow;
class MealPer100gWindow;
class NutrientSourcesWindow;
class PerKgWindow;
class RowNutrientsWindow;
class SaltWindow;
class TopListWindow;

// The analysis windows of the main window: created once with it, shown by
// its buttons, the menu "Näringstoppen" and the food list's "Visa näringen
// per 100g". Their model follows every recalculation.
class AnalysisWindows : public QObject
{
    Q_OBJECT
public:
    explicit AnalysisWindows(MainWindow& mainWindow);
    ~AnalysisWindows() override;

    AnalysisViews& model() const { return *m_views; }
    RowNutrientsWindow* rowNutrients() const { return m_rowNutrients; }
    PerKgWindow* perKg() const { return m_perKg; }
    MealPer100gWindow* mealPer100g() const { return m_per100g; }
    EnergyCircleWindow* energyCircle() const { return m_circle; }
    SaltWindow* salt() const { return m_salt; }
    NutrientSourcesWindow* sources() const { return m_sources; }
    FoodGroupsWindow* foodGroups() const { return m_groups; }
    FatCompositionWindow* fat() const { return m_fat; }
    TopListWindow* topList() const { return m_topList; }
    FoodNutrientWindow* foodNutrients() const { return m_foodNutrients; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MainWindow& m_main;
    AnalysisViews* m_views;
    RowNutrientsWindow* m_rowNutrients;
    PerKgWindow* m_perKg;
    MealPer100gWindow* m_per100g;
    EnergyCircleWindow* m_circle;
    SaltWindow* m_salt;
    NutrientSourcesWindow* m_sources;
    FoodGroupsWindow* m_groups;
    FatCompositionWindow* m_fat;
    TopListWindow* m_topList;
    FoodNutrientWindow* m_foodNutrients;
};
