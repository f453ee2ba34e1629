#pragma once
// Tags generated from file names: each field's template filled with the words of the file's
// base name, then written into the file's tags as the Generate tab's options ask.

#include <array>
#include <vector>

#include "core/ops/name_words.h"
#include "core/ops/tag_save.h"

// One template per field ("%2", "Disc %1", "" ...), indexed by TagField.
using TagTemplates = TagValues;

// The six values the templates give for a file name (with its extension).
TagValues GenerateTagsFromName(const TagTemplates& templates, const NameSplitter& splitter, const wxString& fileName);

struct GenerateOptions
{
    bool onlyBlankFields = false;  // "Replace only blank fields": a field the tag holds stays
    bool skipBlankValues = true;   // "Copy only if source is not blank": "" is not written
    bool bothMp3Tags = false;      // "Generate ID3V1 and ID3V2"
    int firstVersion = 1;          // the tag of the list shown: 1 ID3v2, 0 ID3v1 or the only tag
    // The fields generated at all, indexed by TagField; the others are left alone whatever
    // their template gives.
    std::array<bool, 6> fields = {true, true, true, true, true, true};
};

// The fields to write into a tag holding `current`.
TagEdit GeneratedTagEdit(const TagValues& generated, const TagValues& current, const GenerateOptions& options);

// Writes the generated values into the file's tags: first the tag of `firstVersion`, then,
// for an MP3 file with both tags asked for, the other one. One result per tag written, with
// what the tag holds afterwards.
std::vector<TagWriteResult> WriteGeneratedTags(const wxString& path, const TagValues& generated,
                                               const GenerateOptions& options);

// What WriteGeneratedTags would do, told without writing anything: per tag, the fields it
// would hold, or the failure known beforehand (not a music file, a file that cannot be read
// or is read-only) with the fields it holds now.
std::vector<TagWriteResult> PlanGeneratedTags(const wxString& path, const TagValues& generated,
                                              const GenerateOptions& options);

struct GeneratedRow
{
    wxString path;
    TagValues values;  // as generated, possibly edited
};

// The apply pass: writes the rows whose `checked` flag is set, in order; the results of a
// row left alone are empty (its file is not opened).
std::vector<std::vector<TagWriteResult>> ApplyGeneratedTags(const std::vector<GeneratedRow>& rows,
                                                            const std::vector<bool>& checked,
                                                            const GenerateOptions& options);
