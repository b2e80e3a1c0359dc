#pragma once

// What the main window's results show: the current meal, the current day, or
// the period of included days.
enum class ViewMode { Meal, Day, Days };
