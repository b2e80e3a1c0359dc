#pragma once

// Reading a favourites file of 40,000 lines (20,000 foods) at start:
// "BENCH favourites_40000_lines_ms <median> ms" for the file as the program
// writes it (in list order) and "favourites_40000_shuffled_ms" for one in
// no order.
void benchFavourites40000();
