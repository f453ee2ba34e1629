#pragma once
// File names are bytes, and not every name on a disk is valid UTF-8 (Latin-1 names from old
// disks, a name cut inside a character). The program's file-name converter keeps every name
// as it is: valid UTF-8 as its characters, each other byte as a private-use character that
// turns back into that byte, so that a name read from a folder opens the same file again.

#include <string>

#include <wx/strconv.h>
#include <wx/string.h>

// Makes the lossless converter the one every conversion of a file name uses (wxConvFileName).
// Called first thing by the programs and the tests.
void UseLosslessFileNames();

// The converter: UTF-8, with the bytes that are not UTF-8 kept as private-use characters.
wxMBConv& LosslessFileNameConv();

// Appends the bytes the lossless converter makes of `name` (the name as the file system
// holds it), in one pass and without a buffer of its own: a batch that turns thousands of
// paths into system-call arguments spends more in the converter's two passes than in some
// of the calls. False, with `out` as it was, for a text the converter refuses (a value
// beyond Unicode).
bool AppendFileSystemName(std::string& out, const wxString& name);
