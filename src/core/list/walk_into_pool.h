#pragma once
// The folder walk of the lists' scan and of `kestrel-cli list`, with the music files handed to
// the tag readers as the walk finds them: the reading goes on while the walk does, where it
// used to wait for the walk's end (a second or more for a large library, longer when the
// folders are not cached).

#include <atomic>
#include <cstddef>
#include <deque>
#include <vector>

#include <wx/string.h>

class ReaderPool;

// Walks `root` as CollectMusicFiles does, appends the music files to `found` in the order the
// walk finds them and adds each to `pool` at once, keeping its readers (started beforehand, see
// ReaderPool::Start) busy while the walk goes on. Then ends the pool's paths in their ordinal
// order, which it returns: the pool hands the rows over in that order (the order
// CollectMusicFiles gives). See wxDirTraverserMp3 for `stop`.
std::vector<size_t> WalkIntoPool(const wxString& root, bool recursive, const std::atomic<bool>* stop,
                                 std::deque<wxString>& found, ReaderPool& pool);
