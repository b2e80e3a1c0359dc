#pragma once

// The country check boxes and the other switches of the food search.
struct SearchFilters {
    bool swedish = true;
    bool norwegian = false;
    bool danish = false;
    bool showDiscontinued = false;
    bool smart = false;
    bool dabas = false;
    // "Enkla livsmedel först" (settings window): within each pass of the name
    // search, plain names that begin with the typed words come first, and a
    // typed word matches only at the start of a word of the name.
    bool simpleFirst = false;
};
