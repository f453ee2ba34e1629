#pragma once
// Fixed facts about the product shown to the user.

#include <wx/string.h>

#include "core/app/product_version.h"

// The product's web site: the about box links to it and the help falls back to it when no
// user guide is installed.
inline wxString ProductWebSite()
{
    return wxS("https://kestrel.bramblesoft.example/");
}
