/*
 * Labels of the Replacement radio boxes, in the index order callers test.
 */
#include "gui/ops/replacement_choices.h"

#include <wx/intl.h>

wxArrayString ReplacementChoices()
{
    wxArrayString choices;
    choices.Add(_("Replace all fields"));
    choices.Add(_("Replace only blank fields"));
    return choices;
}
