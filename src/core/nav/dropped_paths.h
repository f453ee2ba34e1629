#pragma once
// The files named by a text dropped onto the folder tree. Our own lists drag one full path
// per line; file managers drag "file://" addresses, with characters such as spaces escaped.

#include <vector>

#include <wx/string.h>

// One entry per non-empty line of `text`, in order: a line that is a local file address
// ("file:///path" or "file://localhost/path", ending in an optional carriage return) gives
// its decoded path; any other line is taken as it is.
std::vector<wxString> DroppedPaths(const wxString& text);

// The path of a local file address, or "" when `line` is none: another scheme, another
// host, or an escape that decodes to no file name.
wxString PathOfFileUri(const wxString& line);
