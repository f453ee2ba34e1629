#pragma once
// The version of this build, as the about box shows it and the update check compares it.

#include <wx/string.h>

inline wxString ProductVersion()
{
    return wxS(KESTREL_VERSION);
}
