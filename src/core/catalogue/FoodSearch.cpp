#include "catalogue/FoodSearch.h"
#include "lang/LanguageText.h"

#include "base/Dialogs.h"
#include "catalogue/FoodCatalogue.h"
#include "catalogue/FoodGroupList.h"
#include "catalogue/FoodListLine.h"
#include "catalogue/NameOrder.h"
#include "catalogue/NameSearch.h"
#include "catalogue/ProductPage.h"
#include "lists/UserLists.h"

#include <QSet>
#include <algorithm>

using namespace Qt::StringLiterals;

FoodSearch::FoodSearch(const FoodCatalogue& catalogue, SearchFilters& filters, const FoodGroupList& groups,
                       UserLists& lists, Dialogs& dialogs, const TableStore& tables,
                       CommercialLoader loadCommercial, QObject* parent)
    : QObject(parent), m_catalogue(catalogue), m_filters(filters), m_groups(groups), m_lists(lists),
      m_dialogs(dialogs), m_tables(tables), m_loadCommercial(std::move(loadCommercial)),
      m_groupCaption(FoodGroupList::defaultCaption()), m_groupItems{m_groupCaption}, m_companyItems{
                                                                                         companyCaption()}
{
}

QString FoodSearch::companyCaption()
{
    return u"  Select company"_s;
}

QString FoodSearch::tooFewCharactersMessage()
{
    return u"Minst två tecken behövs för att söka"_s;
}

QString FoodSearch::dabasWarning()
{
    return u"OBS! Dabas-produkter är ofta ofullständigt deklarerade och produkter kan utgå i kommande uppdateringar"_s;
}

QString FoodSearch::text(const QString& swedish) const
{
    return m_language ? languageText(*m_language, swedish) : swedish;
}

QString FoodSearch::discontinuedQuestion()
{
    return u"Visa också artiklar som UTGÅTT"_s;
}

void FoodSearch::setSearchText(const QString& text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    emit searchTextChanged(m_searchText);
}

void FoodSearch::setCurrentRow(int row)
{
    if (row < -1 || row >= m_list.size())
        row = -1;
    if (row == m_currentRow)
        return;
    m_currentRow = row;
    emit currentRowChanged(m_currentRow);
}

void FoodSearch::resetGroupSelector()
{
    if (m_groupIndex == 0)
        return;
    m_groupIndex = 0;
    emit groupsChanged();
}

void FoodSearch::resetCompanySelector()
{
    if (m_companyIndex == 0)
        return;
    m_companyIndex = 0;
    emit companiesChanged();
}

void FoodSearch::cancelTypeAhead()
{
    if (!m_typeAheadPending)
        return;
    m_typeAheadPending = false;
    emit typeAheadCancelled();
}

int FoodSearch::nameSearch(const QString& text)
{
    cancelTypeAhead();
    resetGroupSelector();
    const int found = NameSearch::run(m_catalogue, m_filters, m_lists.smartSearch, text, m_list, &m_synonyms);
    m_currentRow = m_list.isEmpty() ? -1 : 0;
    emit listChanged();
    return found;
}

void FoodSearch::searchAndFocus(const QString& text)
{
    const int found = nameSearch(text);
    m_lastSearch = text;
    resetCompanySelector();
    if (found == 0) {
        // The word stays in the box (the window selects it), so that a
        // misspelling is corrected rather than typed again.
        emit focusRequested(SearchFocus::SearchBox);
    } else {
        emit focusRequested(SearchFocus::FoodList);
    }
}

void FoodSearch::startTypeAhead(const QString& letters)
{
    setSearchText(letters);
    m_typeAheadPending = true;
    emit typeAheadStarted();
}

void FoodSearch::searchAfterTyping()
{
    if (!m_typeAheadPending)
        return;
    nameSearch(m_searchText);
}

void FoodSearch::setSimpleFirst(bool on)
{
    if (m_filters.simpleFirst == on)
        return;
    m_filters.simpleFirst = on;
    emit filtersChanged();
}

void FoodSearch::askAndSearchByName()
{
    const std::optional<QString> word = m_dialogs.input(u"Skriv ett ord att söka på (t.ex. soppa)"_s,
                                                        text(u"Sökord+ENTER"_s), QString(), false);
    if (!word)
        return;
    if (word->size() < 2) {
        m_dialogs.message(tooFewCharactersMessage());
        return;
    }
    nameSearch(*word);
    m_lastSearch = *word;
    resetCompanySelector();
    emit focusRequested(SearchFocus::FoodList);
}

void FoodSearch::startUpSearch()
{
    const QString word = u"banan"_s;
    nameSearch(word);
    m_lastSearch = word;
}

void FoodSearch::setGroupCaption(const QString& caption)
{
    m_groupCaption = caption;
    rebuildGroups();
}

void FoodSearch::rebuildGroups()
{
    m_groupItems = m_groups.visible(m_groupCaption, m_filters.swedish, m_filters.norwegian);
    m_groupIndex = 0;
    emit groupsChanged();
}

void FoodSearch::chooseGroup(int index)
{
    if (index <= 0 || index >= m_groupItems.size())
        return;
    m_groupIndex = index;
    emit groupsChanged();
    setSearchText(QString());
    cancelTypeAhead();
    NameSearch::byGroup(m_catalogue, m_groupItems[index], m_list);
    m_currentRow = m_list.isEmpty() ? -1 : 0;
    emit listChanged();
    emit focusRequested(SearchFocus::FoodList);
}

void FoodSearch::setCountry(Country country, bool ticked)
{
    switch (country) {
    case Country::Swedish:
        m_filters.swedish = ticked;
        break;
    case Country::Norwegian:
        m_filters.norwegian = ticked;
        break;
    case Country::Danish:
        m_filters.danish = ticked;
        break;
    }
    emit filtersChanged();
    searchAndFocus(m_searchText);
    rebuildGroups();
}

void FoodSearch::chooseDiscontinued()
{
    switch (m_dialogs.askYesNoCancel(text(discontinuedQuestion()))) {
    case Dialogs::Answer::Yes:
        m_filters.showDiscontinued = true;
        break;
    case Dialogs::Answer::No:
        m_filters.showDiscontinued = false;
        break;
    case Dialogs::Answer::Cancel:
        break;
    }
    emit filtersChanged();
    searchAndFocus(m_searchText);
    rebuildGroups();
}

void FoodSearch::setSmart(bool ticked)
{
    m_filters.smart = ticked;
    emit filtersChanged();
    nameSearch(m_searchText);
}

void FoodSearch::clickDabas(bool ticked)
{
    m_filters.dabas = ticked;
    emit filtersChanged();
    m_dialogs.message(dabasWarning());
    if (m_catalogue.commercialLoaded()) {
        m_companyVisible = !m_companyVisible;
        emit companiesChanged();
        nameSearch(m_lastSearch);
        return;
    }
    if (!ticked || m_commercialLoadPending) {
        nameSearch(m_lastSearch);
        return;
    }
    // Reading some twenty thousand articles takes a moment: the status line
    // is shown first, and the window loads the section once it has painted.
    m_commercialLoadPending = true;
    m_dialogs.status(u"0 products. Wait!!!"_s);
    emit commercialLoadRequested();
}

void FoodSearch::loadCommercialNow()
{
    if (!m_catalogue.commercialLoaded() && m_loadCommercial)
        m_loadCommercial();
    m_commercialLoadPending = false;
    fillCompanies();
    m_companyVisible = true;
    emit companiesChanged();
    // The articles just loaded belong in the list the user asked for.
    nameSearch(m_lastSearch);
}

void FoodSearch::fillCompanies()
{
    QSet<QString> seen;
    QStringList companies;
    for (const CatalogueEntry& e : m_catalogue.section(CatalogueSectionId::Commercial).entries()) {
        if (!e.group.isEmpty() && !seen.contains(e.group)) {
            seen.insert(e.group);
            companies.append(e.group);
        }
    }
    std::stable_sort(companies.begin(), companies.end(), NameOrder::less);
    m_companyItems = QStringList{companyCaption()} + companies;
    m_companyIndex = 0;
}

void FoodSearch::chooseCompany(int index)
{
    if (index <= 0 || index >= m_companyItems.size())
        return;
    m_companyIndex = index;
    emit companiesChanged();
    nameSearch(u"/"_s + m_companyItems[index]);
    emit focusRequested(SearchFocus::FoodList);
}

void FoodSearch::showUserList(const std::vector<FoodListItem>& items, const QString& mode)
{
    cancelTypeAhead();
    m_list.assign(items);
    m_list.setMode(mode);
    m_currentRow = m_list.isEmpty() ? -1 : 0;
    emit listChanged();
    emit focusRequested(SearchFocus::FoodList);
}

void FoodSearch::showFavourites()
{
    showUserList(m_lists.favourites.items(), QString::fromUtf16(ListMode::Favourites));
}

void FoodSearch::showRecentFoods()
{
    showUserList(m_lists.recentFoods.items(), QString::fromUtf16(ListMode::Recent));
}

void FoodSearch::showMealFoods(int meal)
{
    showUserList(m_lists.mealList(UserLists::mealTypeOf(meal)).items(), QString::fromUtf16(ListMode::Recent));
}

bool FoodSearch::openPopupAt(int row)
{
    m_popupRow = row;
    m_popupCode = FoodListLine::codeOf(m_list.at(row).line);
    return m_list.mode() == QString::fromUtf16(ListMode::Favourites);
}

void FoodSearch::addPopupToFavourites()
{
    const FoodListItem item = m_list.at(m_popupRow);
    // Headings and the no-hit line are not foods.
    if (!FoodListLine::hasCode(item.line))
        return;
    m_lists.favourites.add(item.text, item.line);
}

void FoodSearch::removePopupFavourite()
{
    if (m_list.mode() != QString::fromUtf16(ListMode::Favourites))
        return;
    m_lists.favourites.removeAt(m_popupRow);
    showFavourites();
}

void FoodSearch::openProductPage()
{
    const QUrl url = ProductPage::forCode(m_popupCode, m_tables);
    if (url.isValid())
        m_dialogs.openUrl(url);
}
