#pragma once
// Automatic track numbering: consecutive numbers for files in the order given, from a start
// number, optionally starting again at each change of folder.

#include <vector>

#include "core/ops/tag_write_result.h"

struct NumberingOptions
{
    int start = 1;
    bool restartPerFolder = true;  // folders compared as exact text
    bool bothMp3Tags = false;      // also the other ID3 tag of MP3 files
    int firstVersion = 1;          // the tag of the list shown: 1 ID3v2, 0 ID3v1 or the only tag
};

// The number of each file, given the folder of each in order. The first file gets `start`;
// each next one the number after its predecessor's, or `start` again when restarting and its
// folder differs from its predecessor's.
std::vector<int> PlanTrackNumbers(const std::vector<wxString>& folders, int start, bool restartPerFolder);

// Numbers the files in the order given, each file's folder being the one its path names, and
// writes the numbers into them; per file, one result per tag written (the first tag,
// then the other ID3 tag when asked for), with what the tag holds afterwards.
std::vector<std::vector<TagWriteResult>> NumberTracks(const std::vector<wxString>& paths,
                                                      const NumberingOptions& options);
