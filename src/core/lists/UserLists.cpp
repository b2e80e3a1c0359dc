#include "lists/UserLists.h"

#include "text/TextFile.h"

#include <QDir>
#include <QFileInfo>

UserLists::MealType UserLists::mealTypeOf(int meal)
{
    switch (meal) {
    case 0:
        return MealType::Breakfast;
    case 1:
        return MealType::Lunch;
    case 2:
        return MealType::Dinner;
    default:
        return MealType::Snack;
    }
}

void UserLists::noteFoodAdded(const QString& name, const QString& line, int meal)
{
    recentFoods.add(name, line);
    mealList(mealTypeOf(meal)).add(name, line);
}

QString UserLists::pathOf(const QString& folder, const QString& fileName)
{
    const QDir dir(folder);
    if (QFileInfo::exists(dir.filePath(fileName)))
        return dir.filePath(fileName);
    for (const QString& m : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (m.compare(fileName, Qt::CaseInsensitive) == 0)
            return dir.filePath(m);
    }
    return dir.filePath(fileName);
}

void UserLists::read(const QString& folder)
{
    const auto lines = [&](const char16_t* name) {
        return TextFile::readLines(pathOf(folder, QString::fromUtf16(name))).value_or(QStringList());
    };
    favourites.clear();
    favourites.readLines(lines(FavouritesFile));
    recentFiles.readLines(lines(RecentFilesFile));
    recentFoods.clear();
    recentFoods.readLines(lines(RecentFoodsFile));
    smartSearch.readLines(lines(SmartSearchFile));
}

bool UserLists::write(const QString& folder) const
{
    bool ok = true;
    const auto path = [&](const char16_t* name) { return pathOf(folder, QString::fromUtf16(name)); };
    if (!favourites.isEmpty())
        ok = TextFile::writeLines(path(FavouritesFile), favourites.toLines()) && ok;
    if (!recentFiles.names().isEmpty())
        ok = TextFile::writeLines(path(RecentFilesFile), recentFiles.toLines()) && ok;
    ok = TextFile::writeLines(path(SmartSearchFile), smartSearch.toLines()) && ok;
    return ok;
}
