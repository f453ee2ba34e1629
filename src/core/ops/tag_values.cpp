/*
 * Moves the six list fields between a MusicFormat's getters and setters as text. Reading fills
 * every field from the tag. Writing passes the four text fields through as given and turns year
 * and track into numbers through LeadingNumber.
 */
#include "core/ops/tag_values.h"

#include "core/ops/leading_number.h"

TagValues ReadTagValues(const MusicFormat& format)
{
    TagValues values;
    // A file without the tag leaves all six values default-constructed, which is empty.
    if (!format.HasTag())
        return values;
    values[TagField::Title] = format.GetTitle();
    values[TagField::Artist] = format.GetArtist();
    values[TagField::Album] = format.GetAlbum();
    values[TagField::Year] = format.GetYear();
    values[TagField::Genre] = format.GetGenre();
    values[TagField::Track] = format.GetTrack();
    return values;
}

void WriteTagField(MusicFormat& format, TagField field, const wxString& text)
{
    switch (field)
    {
    case TagField::Title: return format.SetTitle(text);
    case TagField::Artist: return format.SetArtist(text);
    case TagField::Album: return format.SetAlbum(text);
    case TagField::Genre: return format.SetGenre(text);
    case TagField::Year: return format.SetYear(LeadingNumber(text));
    case TagField::Track: return format.SetTrack(LeadingNumber(text));
    }
}

bool IsTextField(TagField field)
{
    return field != TagField::Year && field != TagField::Track;
}
