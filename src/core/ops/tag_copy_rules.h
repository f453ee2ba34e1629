#pragma once
// The rules of copying fields from one ID3 tag of an MP3 file to the other.

#include <array>

#include <wx/string.h>

#include "core/ops/tag_values.h"

enum class TagCopyDirection
{
    V2ToV1,
    V1ToV2
};

struct TagCopyOptions
{
    std::array<bool, 6> copy{};     // per TagField: whether the field is copied
    bool skipBlankSource = false;   // "Copy only if source is not blank"
    bool onlyBlankTargets = false;  // "Replace only blank fields"
    int caseMode = 0;               // ApplyCase mode for title, artist, album and genre
    wxString capitalizeSymbols;     // word separators of case mode 3

    bool& operator[](TagField field) { return copy[size_t(field)]; }
    bool operator[](TagField field) const { return copy[size_t(field)]; }
};

struct FieldCopy
{
    bool write = false;
    wxString text;  // what the destination field receives (a number's text for year and track)
};

// Whether `field` is written to the destination, and with what, given the source's and the
// destination's current texts. Blank means the empty text. The case mode changes text
// fields only; year and track are copied as the number their text starts with.
FieldCopy DecideFieldCopy(TagField field, const wxString& source, const wxString& destination,
                          const TagCopyOptions& options);

// The tag versions for MusicFile::OpenFormat: 1 ID3v2, 0 ID3v1.
int SourceTagVersion(TagCopyDirection direction);
int DestinationTagVersion(TagCopyDirection direction);
