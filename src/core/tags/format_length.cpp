/*
 * Formats a second count as minutes and seconds, adding hours from 3600 on.
 */
#include "core/tags/format_length.h"

wxString FormatLength(int seconds)
{
    const int n = seconds < 0 ? 0 : seconds;
    const int hours = n / 3600;
    if (hours == 0)
        return wxString::Format(wxS("%d:%02d"), n / 60, n % 60);
    return wxString::Format(wxS("%d:%02d:%02d"), hours, (n / 60) % 60, n % 60);
}
