#pragma once
// The tag editor's save: the fields the user changed, written into every selected file.

#include <array>
#include <optional>
#include <vector>

#include <wx/string.h>

#include "core/ops/tag_write_result.h"

// Which fields to write, and their texts; a field without a value is left alone.
struct TagEdit
{
    std::array<std::optional<wxString>, 6> fields;  // indexed by TagField

    std::optional<wxString>& operator[](TagField field) { return fields[size_t(field)]; }
    const std::optional<wxString>& operator[](TagField field) const { return fields[size_t(field)]; }
};

// The placeholder a field shows while several files with their own values are selected:
// "<Title>", "<Artist>", "<Album>", "<Year>", "<Genre>", "<Track>" (translated).
wxString TagFieldPlaceholder(TagField field);

// The edit the six field texts ask for: a text still showing its placeholder is left alone,
// any other text (the empty one included) is written.
TagEdit TagEditFromFieldTexts(const TagValues& texts);

// Writes the fields of `edit` into the tag `format` (opened on `path` with `tagVersion`) and
// saves it, also when no field changed; the result holds what the file holds afterwards.
TagWriteResult SaveTagEditInto(MusicFormat& format, const wxString& path, int tagVersion, const TagEdit& edit);

// What SaveTagEditInto would leave in the tag, told without writing: the fields set in
// memory and read back, or the failure known beforehand (Save's obstacle) with the fields
// the tag holds now.
TagWriteResult PlanTagEditInto(MusicFormat& format, const wxString& path, const TagEdit& edit);

// The same after opening the tag; a file that no format handles fails untouched.
TagWriteResult SaveTagEditInFile(const wxString& path, int tagVersion, const TagEdit& edit);

// Writes `edit` into the tag `tagVersion` (0 ID3v1, 1 ID3v2; other formats have one tag) of
// each file, in the order given, and reports per file with the fields read back.
std::vector<TagWriteResult> SaveTagEdit(const std::vector<wxString>& paths, int tagVersion, const TagEdit& edit);
