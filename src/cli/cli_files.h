#pragma once
// The files and tag choices that several kestrel-cli commands take the same way.

#include <vector>

#include <wx/string.h>

#include "cli_command.h"

// Absolute, with "." and ".." resolved: how the lists and the tree give paths.
wxString AbsolutePath(const wxString& path);

// The same for a folder, without a trailing separator ("/" stays "/").
wxString AbsoluteFolder(const wxString& folder);

// The operands from `first` on as absolute paths of music files (by their extension). Empty
// text when there is at least one and all are music files; otherwise why not.
wxString ReadMusicFiles(const CliArguments& args, size_t first, std::vector<wxString>& paths);

// Which tags --tag v1|v2|both asks for: the first tag to write (1 ID3v2, 0 ID3v1; files of
// other formats have one tag) and whether MP3 files get the other one as well. Without the
// option, the ID3v2 tag. Empty text when the value is valid; otherwise why not.
wxString ReadTagChoice(const CliArguments& args, int& firstVersion, bool& bothMp3Tags);
