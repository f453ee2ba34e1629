#pragma once
// Where Kestrel keeps what it needs to finish or undo its own work after being killed: the
// journals of saves in progress and the working copies of saves made outside the file's
// folder. $XDG_STATE_HOME/kestrel, or ~/.local/state/kestrel.

#include <string>

// The folder's path; created (mode 0700) when missing. "" when it cannot be made, with
// `err` set.
std::string StateFolder(int& err);
