#include "catalogue/FoodListMenu.h"

#include "catalogue/FoodSearch.h"

using namespace Qt::StringLiterals;

FoodListMenu::FoodListMenu(FoodSearch& search, QWidget* parent) : QMenu(parent), m_search(search)
{
    setObjectName(u"PopupMenuLivs"_s);
    m_nutrientView = item(u"Visa näringen per 100g"_s, u"Visanringenper100g1"_s);
    m_addFavourite = item(u"Lägg denna artikel i favoritlistan"_s, u"Lggdennaartikelifavoritlistan1"_s);
    m_productInfo = item(u"Produktinfo via www"_s, u"Produktinfoviawww1"_s);
    m_removeFavourite =
        item(u"Ta bort denna artikel från favoritlistan"_s, u"Tabortdennaartikelfrnfavoritlistan1"_s);
    m_editTable = item(u"Ändra i livsmedelstabellen"_s, u"ndrailivsmedelstabellen1"_s);
    m_standardWeights = item(u"Standardvikter"_s, u"Standardvikter1"_s);
    m_discontinued = item(u"Visa även artiklar som UTGÅTT"_s, u"VisavenartiklarsomUTGTT1"_s);

    connect(m_nutrientView, &QAction::triggered, this,
            [this] { emit nutrientViewRequested(m_search.popupCode()); });
    connect(m_addFavourite, &QAction::triggered, this, [this] { m_search.addPopupToFavourites(); });
    connect(m_productInfo, &QAction::triggered, this, [this] { m_search.openProductPage(); });
    connect(m_removeFavourite, &QAction::triggered, this, [this] { m_search.removePopupFavourite(); });
    connect(m_editTable, &QAction::triggered, this,
            [this] { emit tableEditRequested(m_search.popupCode()); });
    connect(m_standardWeights, &QAction::triggered, this,
            [this] { emit standardWeightsRequested(m_search.popupCode()); });
    connect(m_discontinued, &QAction::triggered, this, [this] { m_search.chooseDiscontinued(); });
}

QAction* FoodListMenu::item(const QString& caption, const QString& objectName)
{
    QAction* a = addAction(caption);
    a->setObjectName(objectName);
    return a;
}

void FoodListMenu::prepare(int row)
{
    m_removeFavourite->setVisible(m_search.openPopupAt(row));
}

void FoodListMenu::openAt(int row, const QPoint& globalPos)
{
    prepare(row);
    popup(globalPos);
}
