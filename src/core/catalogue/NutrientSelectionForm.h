#pragma once

#include "catalogue/NutrientSelection.h"

#include <QString>
#include <array>

class Dialogs;
class NutrientList;

// The nutrient-selection window as data: one check box per nutrient except
// ash (71 boxes), their captions, and the operations behind "OK", "Spara"
// and "Hämta". The selection itself is the program's; this form reads it
// from and writes it to the boxes.
class NutrientSelectionForm
{
public:
    static constexpr int AshNumber = 18;

    NutrientSelectionForm(NutrientSelection& selection, Dialogs& dialogs);

    // Whether a nutrient number has a box (15-86 except ash).
    static bool hasBox(int number);
    // The caption of a box: fixed texts, the amino acids from the nutrient
    // names, and the three extra nutrients named in the nutrient names file
    // when it gives them a name ("Reserv 1"-"Reserv 3" otherwise).
    static QString caption(int number, const NutrientList& names);
    // The "Aminosyror" heading shows only when nutrient 66 is an amino acid.
    static bool aminoHeadingVisible(const NutrientList& names);

    // Ticks the boxes of the selected nutrients, clearing the others.
    void tickFromSelection();

    bool isTicked(int number) const;
    void setTicked(int number, bool ticked);

    // Reads a selection file into the selection and ticks the boxes.
    void loadSelection(const QString& path);
    // Takes the boxes into the selection and writes the file. A write error
    // leaves the selection changed in memory.
    bool saveSelection(const QString& path);

    // "OK" and closing the window: saves "nvval.txt" in the registration folder.
    void confirm(const QString& registrationFolder);
    // "Spara" and "Hämta" with their file dialogs. False when the user cancelled.
    bool saveAs(const QString& registrationFolder);
    bool open(const QString& registrationFolder);

private:
    NutrientSelection& m_selection;
    Dialogs& m_dialogs;
    std::array<bool, NutrientSelection::StorageSize> m_ticked{};
};
