// kestrel-cli number: numbers the tracks of music files in the order given, as the Auto
// Track window does.

#include "cli_files.h"
#include "commands.h"
#include "core/ops/track_numbering.h"
#include "tag_write_output.h"

namespace
{
// Printed for `kestrel-cli number --help`; the rules it states about restarts and the MP3 tag
// choice take effect through NumberingOptions.
const wchar_t* const numberHelp =
    L"Usage: kestrel-cli number [--start N] [--no-restart] [--tag v1|v2|both] [--] FILE...\n\n"
    L"Writes consecutive track numbers into the music FILEs, in the order given, as\n"
    L"Kestrel's Auto Track window does: the first file gets N (1 unless told), each next\n"
    L"one the number after. The count starts again from N at each file whose folder differs\n"
    L"from the folder of the file before it, unless --no-restart is given: list the files\n"
    L"folder by folder.\n\n"
    L"  --tag   the MP3 tag to write: v2 (the default), v1, or both; FLAC, Ogg and MP4 files\n"
    L"          have one tag\n\n"
    L"Prints one line per file, tab-separated: \"saved\" or \"failed\", the path, the six\n"
    L"fields (Title, Artist, Album, Year, Genre, Track) as the tag holds them afterwards\n"
    L"(with --tag both, the ID3v2 tag's), and for a failure the reason.\n\n"
    L"Exit status: 0 all saved, 1 any file failed, 2 bad arguments.\n";

// ParseNumber fills this and RunNumber reads it. The files keep the order the user gave, which is
// the numbering order.
struct NumberRequest
{
    NumberingOptions options;
    std::vector<wxString> files;
};

wxString ParseNumber(const CliArguments& args, NumberRequest& request)
{
    if (const std::optional<wxString> start = args.Value(wxS("--start")))
    {
        unsigned long value = 0;
        // Only plain digits pass, so "-3", "+3" and " 3" are refused before ToULong runs. "0012"
        // gives 12, while "0" and "10000" fail the range check.
        if (start->empty() || start->find_first_not_of(wxS("0123456789")) != wxString::npos ||
            !start->ToULong(&value) || value < 1 || value > 9999)
            return wxS("--start takes a number from 1 to 9999, not ") + *start;
        request.options.start = int(value);
    }
    // Restarting per folder is the default; only the flag turns it off.
    request.options.restartPerFolder = !args.Has(wxS("--no-restart"));
    // ReadTagChoice sets both tag fields of the options, and returns a message when --tag holds a
    // value it refuses.
    const wxString tagProblem = ReadTagChoice(args, request.options.firstVersion, request.options.bothMp3Tags);
    if (!tagProblem.empty())
        return tagProblem;
    // The files start at operand 0 because number takes no positional argument before them. An
    // empty message means the request is complete.
    return ReadMusicFiles(args, 0, request.files);
}

CliStatus RunNumber(const NumberRequest& request)
{
    // NumberTracks gives the writes of each file. OneResultPerFile keeps the file's first failed
    // write, or else its first write, so each file prints one line.
    return PrintTagWriteResults(OneResultPerFile(NumberTracks(request.files, request.options)));
}
}  // namespace

CliCommand NumberCommand()
{
    // Every option ParseNumber reads is listed here, Value for those taking a value and Flag for
    // the switch.
    return MakeCliCommand<NumberRequest>({L"number",
                                          L"number the tracks of music files in the order given",
                                          numberHelp,
                                          {{L"--start", CliOptionKind::Value},
                                           {L"--no-restart", CliOptionKind::Flag},
                                           {L"--tag", CliOptionKind::Value}}},
                                         ParseNumber, RunNumber);
}
