#pragma once
// The subcommands of kestrel-cli. Each gets the arguments that follow its name, prints its
// own help for "--help", and returns the exit status: 0 done, 1 failed, 2 bad arguments or
// missing input (with one line on stderr).

#include <vector>

#include <wx/string.h>

using CliArgs = std::vector<wxString>;

// kestrel-cli list [--no-recursive] FOLDER
int RunList(const CliArgs& args);

// kestrel-cli set [--tag v1|v2] [--title T] [--artist A] [--album A] [--genre G] [--year N] [--track N] FILE...
int RunSet(const CliArgs& args);

// kestrel-cli copy-tags v2-to-v1|v1-to-v2 [--fields LIST] [--only-blank] [--skip-blank-source] [--case MODE] FILE...
int RunCopyTags(const CliArgs& args);

// kestrel-cli organize --copy|--move [--dry-run] PATTERN DEST FILE...
int RunOrganize(const CliArgs& args);
