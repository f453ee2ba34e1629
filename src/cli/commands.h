#pragma once
// The commands of kestrel-cli, in the order `kestrel-cli --help` lists them (see cli_command.h
// for how a command is added).

#include "cli_command.h"

// kestrel-cli list [--no-recursive] FOLDER
CliCommand ListCommand();

// kestrel-cli set [--tag v1|v2] [--title T] [--artist A] [--album A] [--genre G] [--year N] [--track N] FILE...
CliCommand SetCommand();

// kestrel-cli copy-tags v2-to-v1|v1-to-v2 [--fields LIST] [--only-blank] [--copy-blank] [--case MODE] FILE...
CliCommand CopyTagsCommand();

// kestrel-cli organize --copy|--move [--dry-run] PATTERN DEST FILE...
CliCommand OrganizeCommand();

// kestrel-cli rename [--track-format 0|00|000] [--dry-run] PATTERN FILE...
CliCommand RenameCommand();

// kestrel-cli from-names [--separators S] [--title T] ... [--only-blank] [--copy-blank] [--tag v1|v2|both] [--dry-run]
// FILE...
CliCommand FromNamesCommand();

// kestrel-cli number [--start N] [--no-restart] [--tag v1|v2|both] FILE...
CliCommand NumberCommand();
