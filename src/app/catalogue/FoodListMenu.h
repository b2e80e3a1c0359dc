#pragma once

#include <QMenu>

class FoodSearch;

// The pop-up menu of the food list. Opening it records the entry under the
// mouse in the search model; each item then acts on that entry. Items whose
// windows belong to other parts of the program are passed on as requests.
class FoodListMenu : public QMenu
{
    Q_OBJECT
public:
    FoodListMenu(FoodSearch& search, QWidget* parent);

    // Records the entry at `row` and shows the menu at a global position.
    void openAt(int row, const QPoint& globalPos);
    // Records the entry and sets up the items without showing the menu.
    void prepare(int row);

    QAction* nutrientView() const { return m_nutrientView; }
    QAction* addFavourite() const { return m_addFavourite; }
    QAction* productInfo() const { return m_productInfo; }
    QAction* removeFavourite() const { return m_removeFavourite; }
    QAction* editTable() const { return m_editTable; }
    QAction* standardWeights() const { return m_standardWeights; }
    QAction* discontinued() const { return m_discontinued; }

signals:
    void nutrientViewRequested(const QString& code);
    void tableEditRequested(const QString& code);
    void standardWeightsRequested(const QString& code);

private:
    QAction* item(const QString& caption, const QString& objectName);

    FoodSearch& m_search;
    QAction* m_nutrientView;
    QAction* m_addFavourite;
    QAction* m_productInfo;
    QAction* m_removeFavourite;
    QAction* m_editTable;
    QAction* m_standardWeights;
    QAction* m_discontinued;
};
