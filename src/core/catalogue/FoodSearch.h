#pragma once

#include "catalogue/FoodList.h"
#include "catalogue/SearchFilters.h"
#include "catalogue/SynonymList.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

struct LanguageState;
class Dialogs;
class FoodCatalogue;
class FoodGroupList;
class TableStore;
class UserLists;

// Where the keyboard focus goes after a search command.
enum class SearchFocus { SearchBox, FoodList };

// The food-search side of the main window as data: the search box text, the
// food list with its current row, the group and company selectors and the
// switches, with every command the user gives there. The window only shows
// this state and passes the user's actions on.
class FoodSearch : public QObject
{
    Q_OBJECT
public:
    enum class Country { Swedish, Norwegian, Danish };

    // Loads the commercial section and returns its count.
    using CommercialLoader = std::function<int()>;

    FoodSearch(const FoodCatalogue& catalogue, SearchFilters& filters, const FoodGroupList& groups,
               UserLists& lists, Dialogs& dialogs, const TableStore& tables, CommercialLoader loadCommercial,
               QObject* parent = nullptr);

    static QString companyCaption();
    static QString tooFewCharactersMessage();
    static QString dabasWarning();
    static QString discontinuedQuestion();

    // The language of the questions asked; none asks in Swedish.
    void setLanguage(const LanguageState* language) { m_language = language; }

    // --- state the window shows ---
    const FoodList& list() const { return m_list; }
    int currentRow() const { return m_currentRow; }
    FoodListItem currentItem() const { return m_list.at(m_currentRow); }
    QString searchText() const { return m_searchText; }
    QString lastSearch() const { return m_lastSearch; }
    const QStringList& groupItems() const { return m_groupItems; }
    int groupIndex() const { return m_groupIndex; }
    const QStringList& companyItems() const { return m_companyItems; }
    int companyIndex() const { return m_companyIndex; }
    bool companySelectorVisible() const { return m_companyVisible; }
    const SearchFilters& filters() const { return m_filters; }
    bool commercialLoadPending() const { return m_commercialLoadPending; }

    // --- the search box and the food list ---
    // The user edited the search box.
    void setSearchText(const QString& text);
    void setCurrentRow(int row);
    // The name search on `text`; rebuilds the list. Returns the foods listed.
    int nameSearch(const QString& text);
    // The name search of Enter in the search box, once the program has ruled
    // out a text row and a typed code: the list gets the focus when something
    // was found, else the box keeps it with the word to correct.
    void searchAndFocus(const QString& text);
    // Enter or a command came first: letters typed in the meal grid must not
    // start their delayed search after it.
    void cancelTypeAhead();
    // Letters typed in the meal grid: they become the search text and a
    // search is due a moment later (typeAheadStarted), so that a few quick
    // letters give one search.
    void startTypeAhead(const QString& letters);
    bool typeAheadPending() const { return m_typeAheadPending; }
    // The delayed search after letters typed in the meal grid. Does nothing
    // when another search ran since the letters were typed: a late search
    // would replace the list and its selection under the user's hands.
    void searchAfterTyping();
    // The everyday words the name search falls back on ("synonymer.txt").
    SynonymList& synonyms() { return m_synonyms; }
    const SynonymList& synonyms() const { return m_synonyms; }
    // "Enkla livsmedel först" of the settings window.
    void setSimpleFirst(bool on);
    // "Sök på namn": asks for a word and searches for it.
    void askAndSearchByName();
    // The search at the end of start-up.
    void startUpSearch();

    // --- selectors and switches ---
    void setGroupCaption(const QString& caption);
    // Rebuilds the group selector for the country switches.
    void rebuildGroups();
    void chooseGroup(int index);
    void setCountry(Country country, bool ticked);
    // "Visa även artiklar som UTGÅTT": asks Yes/No/Cancel, then searches again.
    void chooseDiscontinued();
    void setSmart(bool ticked);
    // A click on "DABAS" (its new ticked state). The first time, the window is
    // asked (commercialLoadRequested) to load the section a moment later, so
    // that the status line shows first.
    void clickDabas(bool ticked);
    // Loads the commercial section now, fills the company selector and
    // searches again.
    void loadCommercialNow();
    void chooseCompany(int index);

    // --- the user's lists in the food list ---
    void showFavourites();
    void showRecentFoods();
    // The recent foods of the meal type of meal 0-8.
    void showMealFoods(int meal);

    // --- the pop-up menu of the food list ---
    // Records the entry under the menu; returns whether "Ta bort denna
    // artikel från favoritlistan" is offered.
    bool openPopupAt(int row);
    int popupRow() const { return m_popupRow; }
    QString popupCode() const { return m_popupCode; }
    void addPopupToFavourites();
    void removePopupFavourite();
    // "Produktinfo via www": opens the page of the recorded entry, if it has one.
    void openProductPage();

signals:
    void listChanged();
    void currentRowChanged(int row);
    void searchTextChanged(const QString& text);
    void groupsChanged();
    void companiesChanged();
    void filtersChanged();
    void focusRequested(SearchFocus focus);
    void commercialLoadRequested();
    // Letters typed in the grid wait for the delayed search; it was called off
    // (typeAheadCancelled) when another search came first.
    void typeAheadStarted();
    void typeAheadCancelled();

private:
    void resetGroupSelector();
    void resetCompanySelector();
    // The steps shared by the country and discontinued switches and by Enter.
    void showUserList(const std::vector<FoodListItem>& items, const QString& mode);
    void fillCompanies();

    const FoodCatalogue& m_catalogue;
    SearchFilters& m_filters;
    const FoodGroupList& m_groups;
    UserLists& m_lists;
    Dialogs& m_dialogs;
    const LanguageState* m_language = nullptr;
    QString text(const QString& swedish) const;
    const TableStore& m_tables;
    CommercialLoader m_loadCommercial;

    FoodList m_list;
    int m_currentRow = -1;
    QString m_searchText;
    QString m_lastSearch;
    QString m_groupCaption;
    QStringList m_groupItems;
    int m_groupIndex = 0;
    QStringList m_companyItems;
    int m_companyIndex = 0;
    bool m_companyVisible = false;
    bool m_commercialLoadPending = false;
    int m_popupRow = -1;
    QString m_popupCode;
    SynonymList m_synonyms;
    bool m_typeAheadPending = false;
};
