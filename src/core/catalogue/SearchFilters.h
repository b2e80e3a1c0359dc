#pragma once

// The country check boxes and the other switches of the food search.
struct SearchFilters {
    bool swedish = true;
    bool norwegian = false;
    bool danish = false;
    bool showDiscontinued = false;
    bool smart = false;
    bool dabas = false;
};
