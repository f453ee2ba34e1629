#pragma once
// Playing files in the external player through a temporary playlist.

#include <wx/string.h>

// Writes `playlist` (one full path per line) as UTF-8 to a new "cur*.m3u" file in the
// temporary folder and starts the player on it without waiting: the "/list/player"
// program, or the desktop's program for "mp3" files when the setting is "-1". Tells the
// user, and returns false, when the playlist cannot be written or no player starts.
// The playlist is left behind for the player to read.
bool PlayPlaylist(const wxString& playlist);
