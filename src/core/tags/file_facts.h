#pragma once
// What the advanced properties window says about a file as a file: its type as the desktop's
// type database names it, its size and its three times.

#include <vector>

#include <wx/datetime.h>
#include <wx/string.h>

#include "core/tags/tag_extras.h"

// "Type" (only when the type database knows the extension), "Size", "Last access",
// "Last modification" and "Creation", in this order; a size or time that cannot be read
// reads "Not available". Creation is the file's birth time where the file system records it.
std::vector<PropertyText> ReadFileFacts(const wxString& path);

// "month/day/year at hour:minute:second" in local time, without leading zeros (translated
// format "%d/%d/%d at %d:%d:%d").
wxString FileTimeText(const wxDateTime& time);
