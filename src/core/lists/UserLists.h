#pragma once

#include "lists/FoodPairList.h"
#include "lists/RecentFiles.h"
#include "lists/SmartSearchMemory.h"

#include <QString>
#include <array>

// The user's lists that make repeated work faster: favourites, recent foods
// (overall and per meal type), recently saved registrations and the
// smart-search memory. Four of them are carried between runs in plain text
// files of the program folder.
class UserLists
{
public:
    enum class MealType { Breakfast, Lunch, Dinner, Snack };
    static constexpr int MealTypeCount = 4;

    static constexpr char16_t FavouritesFile[] = u"favoriter.txt";
    static constexpr char16_t RecentFoodsFile[] = u"senaste.txt";
    static constexpr char16_t RecentFilesFile[] = u"senasteFiler.txt";
    static constexpr char16_t SmartSearchFile[] = u"smartSoek.txt";

    // Meal 0 breakfast, 1 lunch, 2 dinner, 3-8 the snacks.
    static MealType mealTypeOf(int meal);

    FoodPairList favourites;
    FoodPairList recentFoods{FoodPairList::RecentLimit};
    std::array<FoodPairList, MealTypeCount> mealFoods{
        FoodPairList(FoodPairList::RecentLimit), FoodPairList(FoodPairList::RecentLimit),
        FoodPairList(FoodPairList::RecentLimit), FoodPairList(FoodPairList::RecentLimit)};
    RecentFiles recentFiles;
    SmartSearchMemory smartSearch;

    FoodPairList& mealList(MealType type) { return mealFoods[std::size_t(type)]; }
    const FoodPairList& mealList(MealType type) const { return mealFoods[std::size_t(type)]; }

    // A food went into meal `meal` (0-8): it joins the recent foods and the
    // recent foods of that meal type.
    void noteFoodAdded(const QString& name, const QString& line, int meal);

    // Reads favourites, recent files, recent foods and the smart-search
    // memory, in that order. A missing or unreadable file leaves its list
    // empty; no content of a file can make this fail.
    void read(const QString& folder);
    // Writes favourites (when there is one), recent files (when there is
    // one) and the smart-search memory, each atomically. Returns false when a
    // file could not be written (the caller may ignore it).
    bool write(const QString& folder) const;

    // The path of a list file: an existing file whose name differs only in
    // case is used, so each list keeps one file however it was spelt.
    static QString pathOf(const QString& folder, const QString& fileName);
};
