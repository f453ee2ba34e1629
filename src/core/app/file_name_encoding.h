#pragma once
// File names are bytes, and not every name on a disk is valid UTF-8 (Latin-1 names from old
// disks, a name cut inside a character). The program's file-name converter keeps every name
// as it is: valid UTF-8 as its characters, each other byte as a private-use character that
// turns back into that byte, so that a name read from a folder opens the same file again.

#include <wx/strconv.h>

// Makes the lossless converter the one every conversion of a file name uses (wxConvFileName).
// Called first thing by the programs and the tests.
void UseLosslessFileNames();

// The converter: UTF-8, with the bytes that are not UTF-8 kept as private-use characters.
wxMBConv& LosslessFileNameConv();
