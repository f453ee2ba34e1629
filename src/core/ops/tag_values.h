#pragma once
// The six list fields of one tag, as text, and how a text is written into a field.

#include <array>

#include <wx/string.h>

#include "core/tags/music_format.h"
#include "core/tags/tag_fields.h"

struct TagValues
{
    std::array<wxString, 6> text;  // indexed by TagField

    wxString& operator[](TagField field) { return text[size_t(field)]; }
    const wxString& operator[](TagField field) const { return text[size_t(field)]; }
    bool operator==(const TagValues& other) const { return text == other.text; }
};

// The order in which the tag editor and the tag copy write the fields.
constexpr std::array<TagField, 6> kTagWriteOrder = {TagField::Title, TagField::Artist, TagField::Album,
                                                    TagField::Genre, TagField::Year,   TagField::Track};

// The fields as a list row shows them: all "" when the file carries no such tag.
TagValues ReadTagValues(const MusicFormat& format);

// Sets one field in memory: the text as it is for title, artist, album and genre; for year
// and track the number its leading digits give (0, no number, when there are none).
void WriteTagField(MusicFormat& format, TagField field, const wxString& text);

// Year and track are numbers; the other four fields are free text.
bool IsTextField(TagField field);
