#pragma once
// Whether a notebook shows the tab of a page, as the user sees it: GTK draws a tab only for
// a page it shows, whatever the page count says.

#include <cstddef>

class wxNotebook;

// True when the tab of page `page` of `book` is on the screen (its label mapped).
bool IsTabOnScreen(const wxNotebook& book, size_t page);
