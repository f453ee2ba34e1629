#pragma once
// Copying the content of one open file into another.

#include <sys/types.h>

#include <wx/string.h>

struct CloneResult
{
    bool ok = false;
    // The copy shares its blocks with the source (a reflink): writing into it will need
    // fresh space for every block it touches.
    bool shared = false;
    wxString error;
};

// Fills the empty file `destination` with the `size` bytes of `source`, as a reflink where
// the file system offers one, else by reading and writing.
CloneResult CloneFileContents(int source, int destination, off_t size);
