#pragma once

#include "views/FatComposition.h"
#include "views/FoodGroups.h"
#include "views/FoodNutrientView.h"
#include "views/NutrientSources.h"
#include "views/ResultDisplay.h"
#include "views/RowViews.h"
#include "views/SaltView.h"
#include "views/TopList.h"

#include <QObject>
#include <QString>

class ViewSource;

// The analysis windows as data: their inputs as the user set them and what
// each shows, rebuilt from the totals at the end of every recalculation in
// the fixed order (row nutrients, per kg, per 100 g; then with the charts the
// energy circle, the fat composition and the food groups; then with the tool
// windows the salt and the nutrient sources). The windows only display this
// and call the operations; none of them sums anything.
class AnalysisViews : public QObject
{
    Q_OBJECT
public:
    explicit AnalysisViews(ViewSource& program, QObject* parent = nullptr);

    // What the views read; the windows fill their lists from it.
    ViewSource& source() const { return m_program; }

    // --- "Näringen i siffror" -------------------------------------------
    // The main window's button: the view follows every recalculation from now on.
    void openRowNutrients();
    const RowViews::RowNutrientTable& rowNutrients() const { return m_rowNutrients; }

    // --- "Näring per kg kroppsvikt" -------------------------------------
    void openPerKg();
    bool perKgActive() const { return m_perKgActive; }
    // "Editkg" (initially "10"); every change recalculates.
    void setBodyWeightText(const QString& text);
    QString bodyWeightText() const { return m_bodyWeight; }
    const RowViews::PerKgTable& perKg() const { return m_perKg; }

    // --- "Måltidens näring per 100 gram" --------------------------------
    void openMealPer100g();
    // "Korrigerad vikt"; every change recalculates.
    void setCorrectedWeightText(const QString& text);
    QString correctedWeightText() const { return m_correctedWeight; }
    const RowViews::MealPer100g& mealPer100g() const { return m_per100g; }
    // "Utskrift": asks for a heading and writes "per100gram.txt" into the
    // program folder. False when cancelled or not written.
    bool exportMealPer100g();

    // --- "Energifördelning" of the selected row -------------------------
    // Only the energy circle is drawn, not the whole recalculation.
    void openEnergyCircle();
    QString energyCircleTitle() const { return m_circleTitle; }
    const std::vector<ResultDisplay::Slice>& energyCircle() const { return m_circle; }

    // --- "Salt" ----------------------------------------------------------
    const SaltView::Display& salt() const { return m_salt; }

    // --- "Varifrån kommer näringen." --------------------------------------
    void setSourcesMeasure(int item);
    void setSourcesDays(NutrientSources::Days days);
    int sourcesMeasure() const { return m_sourcesMeasure; }
    NutrientSources::Days sourcesDays() const { return m_sourcesDays; }
    const NutrientSources::Ranking& sources() const { return m_sources; }

    // --- "Antalet gram per livsmedelsgrupp." --------------------------------
    // Changing the level only redraws.
    void setFoodGroupLevel(FoodGroups::Level level);
    FoodGroups::Level foodGroupLevel() const { return m_groupLevel; }
    const std::vector<LabelledBar>& foodGroups() const { return m_groupBars; }
    const FoodGroups::Mapping& foodGroupMapping() const { return m_groupMapping; }
    // "Visa endast livsmedel ur råvarugrupperna vid livsmedelssökning."
    bool rawFoodsOnly = false;
    // The main-window button's caption: "Livsmedelsgrupper", with " *" while
    // only raw-food groups are searched.
    QString foodGroupsButtonCaption() const;

    // --- "Fettsammansättning energi %" ------------------------------------
    void setFatDisplay(FatComposition::Display display);
    const FatComposition::View& fat() const { return m_fat; }

    // --- "Topplistan" -------------------------------------------------------
    // Opening the window reads the source's table ahead, so the first click
    // on a nutrient answers as fast as the following ones.
    void openTopList();
    void buildTopList(TopList::Source source, int nutrientItem);
    TopList::Source topListSource() const { return m_topSource; }
    int topListNutrient() const { return m_topNutrient; }
    const TopList::List& topList() const { return m_topList; }
    // "Utskrift": asks how many lines and writes "Naringstoppen.txt" to the
    // desktop folder (the registration folder where there is none). False
    // when nothing was written.
    bool writeTopList();
    // Where the top list is written; set by tests.
    QString desktopFolder;

    // --- "Näring per 100 g" of a food from the food list ------------------
    FoodNutrientView foodView;
    bool showFoodNutrients(const QString& code);

    // The refreshes, called at the end of every recalculation in this order;
    // public so that a benchmark can run them alone.
    void refreshRowNutrients();
    void refreshPerKg();
    void refreshMealPer100g();
    void refreshFoodEnergyCircle();
    void refreshFatView();
    void refreshFoodGroups();
    void refreshSalt();
    void refreshNutrientSources();

signals:
    void rowNutrientsRefreshed();
    void perKgRefreshed();
    void mealPer100gRefreshed();
    void energyCircleRefreshed();
    void fatRefreshed();
    void foodGroupsRefreshed();
    void saltRefreshed();
    void sourcesRefreshed();
    void topListRefreshed();
    void foodNutrientsShown();

private:
    void onTotalsWindows();
    void onCharts();
    void onToolWindows();
    void reloadFoodGroupMapping();

    ViewSource& m_program; // the program, seen only as the views' source
    bool m_perKgActive = false;
    QString m_bodyWeight = QStringLiteral("10");
    QString m_correctedWeight;
    RowViews::RowNutrientTable m_rowNutrients;
    RowViews::PerKgTable m_perKg;
    RowViews::MealPer100g m_per100g;
    QString m_circleTitle;
    std::vector<ResultDisplay::Slice> m_circle;
    SaltView::Display m_salt;
    int m_sourcesMeasure = 0;
    NutrientSources::Days m_sourcesDays = NutrientSources::Days::Current;
    NutrientSources::Ranking m_sources;
    FoodGroups::Level m_groupLevel = FoodGroups::Level::CurrentDay;
    FoodGroups::Mapping m_groupMapping;
    FoodGroups::Classifier m_classifier;
    std::array<FoodGroups::DaySums, 21> m_groupSums{};
    std::vector<LabelledBar> m_groupBars;
    FatComposition::Display m_fatDisplay = FatComposition::Display::Bars;
    FatComposition::View m_fat;
    TopList::Source m_topSource = TopList::Source::National100g;
    int m_topNutrient = -1;
    TopList::List m_topList;
    TopList::TableSnapshots m_topTables;
};
