#pragma once
// The years offered by every Year field: "1850" to "2049".

#include <wx/arrstr.h>

wxArrayString YearChoices();
