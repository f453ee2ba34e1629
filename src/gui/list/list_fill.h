#pragma once
// Turning the paths a scan collected into list rows.

#include <cstddef>
#include <memory>
#include <vector>

#include <wx/string.h>

#include "core/list/reader_pool.h"

class MonChoicebook;

// Empties the five lists, then reads the tags of `paths` behind the "Please wait" progress
// dialog (in reader processes driven from a thread of their own, see BackgroundRowReader) and
// appends each file's rows in ordinal path
// order to the list of its format (an MP3 to both twins). A file no reader could read gets
// its rows all the same, and this process never opens it afterwards. Abort keeps the rows
// of the files read before the first one left unread. Ends by posting the Edit menu state
// from each list. Returns the number of files whose rows were added. `readers`, when given,
// are those of a scan that found `paths` (ScanJob::TakeReaders), which may have read part of
// them already; else readers are started here.
size_t FillLists(MonChoicebook& lists, const std::vector<wxString>& paths,
                 std::unique_ptr<ReaderPool> readers = nullptr);
