#pragma once

#include <QString>
#include <functional>

// The registration operations the search box and the recent-files list call.
// They belong to the meal registration and the registration files; until
// those are wired in, every hook behaves as "nothing found" and changes
// nothing.
struct RegistrationHooks {
    // The search box text contains ":": it goes into the current meal as a
    // text row.
    std::function<void(const QString& text)> addTextRow;
    // The search box text may be a food code: true when a food was found and
    // added to the current meal (the name search is then skipped).
    std::function<bool(const QString& text)> addByTypedCode;
    // A registration chosen in the recent-files list is opened without a
    // file dialog.
    std::function<void(const QString& fileName)> openRecentFile;

    void callAddTextRow(const QString& text) const
    {
        if (addTextRow)
            addTextRow(text);
    }
    bool callAddByTypedCode(const QString& text) const
    {
        return addByTypedCode ? addByTypedCode(text) : false;
    }
    void callOpenRecentFile(const QString& fileName) const
    {
        if (openRecentFile)
            openRecentFile(fileName);
    }
};
