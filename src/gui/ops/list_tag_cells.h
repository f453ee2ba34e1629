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

// passes[p] is a write into the file of `row` of `shown`: the first one into the tag that
// `shown` shows, the second into the other ID3 tag, which its twin shows. Both rows then show
// what the file holds, a failed one marked. A row that no longer holds the file stays as it is.
void ShowTagPassResults(MaListe& shown, long row, const std::vector<TagWriteResult>& passes);
