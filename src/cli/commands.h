#pragma once
// The subcommands of kestrel-cli. Each gets the arguments that follow its name, prints its
// own help for "--help", and returns the exit status: 0 done, 1 failed, 2 bad arguments or
// missing input (with one line on stderr).

#include <vector>

#include <wx/string.h>

using CliArgs = std::vector<wxString>;

// kestrel-cli list [--no-recursive] FOLDER
int RunList(const CliArgs& args);
