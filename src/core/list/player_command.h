#pragma once
// The argument vector that starts the external player on a playlist. The playlist path is
// always one argument of its own and nothing goes through a shell, so spaces, quotes or
// shell characters in the path or in the setting cannot change what runs.

#include <vector>

#include <wx/string.h>

// The "/list/player" setting is a program with its arguments ("vlc --one-instance"), split
// into words the way a shell would (quotes and backslashes honoured, nothing expanded); a
// setting that names a runnable program as it stands is that program, spaces and all. The
// playlist path follows as the last argument.
std::vector<wxString> PlayerArguments(const wxString& player, const wxString& playlist);

// The placeholder handed to the desktop's open-command lookup in place of the playlist
// path, so that the command comes back with a known token where the file goes.
wxString PlaylistPlaceholder();

// The desktop's open command for a file type, looked up with PlaylistPlaceholder() as the
// file, split into arguments the way a shell would split them (quotes honoured, nothing
// expanded); the token is then replaced by the playlist path. A command without the token
// gets the path as its last argument, and an input redirection ("< file") is turned into
// that argument too. Empty when the command is empty.
std::vector<wxString> OpenCommandArguments(const wxString& command, const wxString& playlist);

// Whether `program` names a file this user may execute: a path with a "/" as it is, a bare
// name through the folders of PATH. Started without waiting, a program that is not there
// would fail unseen in the child process, so the player is checked first.
bool IsRunnableProgram(const wxString& program);
