#pragma once
// The tag fields as the cells of a list row: reading them for the tag editor, and showing
// the outcome of tag writes (the fields each file holds now, the failed rows marked).

#include <vector>

#include "core/list/music_row.h"
#include "core/ops/tag_write_result.h"

class MaListe;

MusicColumn TagFieldColumn(TagField field);

TagValues ReadRowTags(const MaListe& list, long row);

// results[i] belongs to rows[i] of `list`; a failed file is marked in `list` and in its twin.
// Returns the number of failed writes.
int ShowWriteResults(MaListe& list, const std::vector<long>& rows, const std::vector<TagWriteResult>& results);
