#pragma once
// The 126 genre names offered as choices in the genre fields. The index of a name is its
// ID3v1 genre number. Several names are spelled as joined words and number 67 is
// "Psychadelic", as the program has always shown them.

#include <wx/arrstr.h>

extern const wxArrayString genreNames;
