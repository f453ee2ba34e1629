#pragma once
// Turning the paths a scan collected into list rows.

#include <cstddef>
#include <vector>

#include <wx/string.h>

class MonChoicebook;

// Empties the five lists, then reads the tags of `paths` in ordinal path order behind the
// "Please wait" progress dialog and appends each file's rows to the list of its format (an
// MP3 to both twins). Abort keeps the rows read so far. Ends by posting the Edit menu state
// from each list. Returns the number of files read.
size_t FillLists(MonChoicebook& lists, const std::vector<wxString>& paths);
