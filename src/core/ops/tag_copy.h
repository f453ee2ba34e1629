#pragma once
// Copying fields between the two ID3 tags of MP3 files.

#include <vector>

#include <wx/string.h>

#include "core/ops/tag_copy_rules.h"
#include "core/ops/tag_write_result.h"

// For each file, in order: reads both tags, writes the fields the rules choose into the
// destination tag and saves it (also when no field changed). The result holds the
// destination's fields as stored afterwards. A file that is not an MP3 fails untouched.
std::vector<TagWriteResult> CopyTags(const std::vector<wxString>& paths, TagCopyDirection direction,
                                     const TagCopyOptions& options);
