#pragma once
// Reading the six list fields out of any TagLib tag, so the tag access objects and the
// list rows show a field the same way.

#include <taglib/tag.h>

#include <wx/string.h>

enum class TagField
{
    Title,
    Artist,
    Album,
    Year,
    Genre,
    Track
};

// The field's text; "" for a null tag, and for a year or track of 0.
wxString ReadTagField(const TagLib::Tag* tag, TagField field);
