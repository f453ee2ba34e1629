#include "core/tags/tag_fields.h"

#include <taglib/id3v1tag.h>

#include "core/tags/genre_names.h"
#include "core/tags/taglib_text.h"

namespace
{
// An ID3v1 tag stores a genre number, saved from the program's own list; it reads back as
// the name it was chosen by. Numbers past the list have TagLib's names.
wxString GenreText(const TagLib::Tag& tag)
{
    if (const auto* v1 = dynamic_cast<const TagLib::ID3v1::Tag*>(&tag))
        if (v1->genreNumber() < genreNames.size())
            return genreNames[v1->genreNumber()];
    return FromTagLib(tag.genre());
}
}  // namespace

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
    case TagField::Genre: return GenreText(*tag);
    case TagField::Track: return NumberText(tag->track());
    }
    return wxString();
}
