#pragma once
// Which tags of a file a batch tag write goes to: the tag of the list shown, and for an MP3
// file, when both versions are asked for, the other ID3 tag after it.

#include <vector>

#include <wx/string.h>

// `firstVersion` is 0 (ID3v1, or the only tag of other formats) or 1 (ID3v2).
std::vector<int> TagVersionsToWrite(const wxString& path, int firstVersion, bool bothMp3Tags);
