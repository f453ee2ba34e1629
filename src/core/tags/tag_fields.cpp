#include "core/tags/tag_fields.h"

#include "core/tags/taglib_text.h"

wxString ReadTagField(const TagLib::Tag* tag, TagField field)
{
    if (!tag)
        return wxString();
    switch (field)
    {
    case TagField::Title: return FromTagLib(tag->title());
    case TagField::Artist: return FromTagLib(tag->artist());
    case TagField::Album: return FromTagLib(tag->album());
    case TagField::Year: return NumberText(tag->year());
    case TagField::Genre: return FromTagLib(tag->genre());
    case TagField::Track: return NumberText(tag->track());
    }
    return wxString();
}
