#pragma once
// Where Kestrel keeps what it needs to finish or undo its own work after being killed: the
// journals of saves in progress and the working copies of saves made outside the file's
// folder. $XDG_STATE_HOME/kestrel, or ~/.local/state/kestrel.

#include <string>

// The folder's path; created (mode 0700) when missing. "" when it cannot be made, with
// `err` set.
std::string StateFolder(int& err);

// The folder's path, whether it is there or not: for a look for what a killed save left,
// where a missing folder simply holds nothing. "" when there is no home to put it in.
std::string StateFolderPath();
