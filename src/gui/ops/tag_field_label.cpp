/*
 * Translated caption of each tag field; a value outside the six cases gives an empty text.
 */
#include "gui/ops/tag_field_label.h"

#include <wx/intl.h>

wxString TagFieldLabel(TagField field)
{
    switch (field)
    {
    case TagField::Title: return _("Title");
    case TagField::Artist: return _("Artist");
    case TagField::Album: return _("Album");
    case TagField::Year: return _("Year");
    case TagField::Genre: return _("Genre");
    case TagField::Track: return _("Track");
    }
    return wxString();
}
