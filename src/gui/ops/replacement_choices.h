#pragma once
// The two choices of the "Replacement" boxes: index 0 writes every field, index 1 only the
// blank ones.

#include <wx/arrstr.h>

wxArrayString ReplacementChoices();
