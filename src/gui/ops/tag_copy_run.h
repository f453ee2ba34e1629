#pragma once
// The "Copy" button of the tag copy tab: copies fields from the tag shown (ID3v2 on the
// "MP3 ID3 V2" page, ID3v1 on the "MP3 ID3 V1" page) to the other tag of every selected MP3
// file; the other list then shows what each file holds, failed rows are marked and counted.

#include "core/ops/tag_copy_rules.h"

class MonChoicebook;

void CopyTagsOfSelection(MonChoicebook& lists, const TagCopyOptions& options);
