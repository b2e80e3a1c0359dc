#pragma once

class Registration;
class UserLists;

// After a registration is opened, the four per-meal-type quick lists hold
// what this registration's meals hold: breakfast, lunch, dinner and the
// snacks, each food once.
void rebuildMealListsFrom(const Registration& registration, UserLists& lists);
