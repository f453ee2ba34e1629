/*
 * Lists each year from 1850 through 2049 as a decimal string: 200 entries.
 */
#include "gui/ops/year_choices.h"

wxArrayString YearChoices()
{
    wxArrayString years;
    for (int year = 1850; year <= 2049; ++year)
        years.Add(wxString::Format(wxS("%d"), year));
    return years;
}
