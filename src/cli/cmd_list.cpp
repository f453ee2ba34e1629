// kestrel-cli list: the rows the five music lists show for a folder, one line per row.

#include <algorithm>
#include <array>
#include <deque>
#include <string>
#include <string_view>

#include <wx/filefn.h>
#include <wx/filename.h>

#include "cli_output.h"
#include "commands.h"
#include "core/list/packed_row.h"
#include "core/list/reader_pool.h"
#include "core/list/scan_recursion.h"
#include "core/list/walk_into_pool.h"

namespace
{
const wchar_t* const listHelp =
    L"Usage: kestrel-cli list [--no-recursive] FOLDER\n\n"
    L"Prints the rows the music lists show when FOLDER is selected: its music files\n"
    L"(mp3, flac, ogg, m4a, aac, m4p in any case, hidden ones included) and, unless\n"
    L"--no-recursive is given, those of its sub-folders. \"/\" is only ever read for its own\n"
    L"files.\n\n"
    L"The pages come in order \"MP3 ID3 V2\", \"MP3 ID3 V1\", \"Flac\", \"Ogg\", \"MP4\"; an MP3\n"
    L"file gives a row on both MP3 pages. Each line is the page label and the nine cells\n"
    L"Name, Title, Artist, Album, Year, Genre, Track, Length, Path, separated by tabs, in\n"
    L"ordinal order of the full path. A tab, newline or backslash inside a cell is written\n"
    L"as \\t, \\n or \\\\. A file whose tag cannot be read still gets its row, with empty tag\n"
    L"cells and the length \"?\" when that cannot be read either. Tags are read in helper\n"
    L"processes; a file that crashes one or keeps it longer than 10 s is listed that way, and\n"
    L"a line on stderr names it.\n\n"
    L"Exit status: 0 listed, 1 the output could not be written, 2 bad arguments or no such\n"
    L"folder.\n";

struct ListRequest
{
    wxString folder;
    bool recursive = true;
};

// Empty message: the request is complete.
wxString ParseList(const CliArguments& args, ListRequest& request)
{
    request.recursive = !args.Has(wxS("--no-recursive"));
    const std::vector<wxString>& operands = args.Operands();
    if (operands.empty())
        return wxS("no folder given");
    if (operands.size() > 1)
        return wxS("more than one folder given");
    request.folder = operands[0];
    if (!wxDirExists(request.folder))
        return wxS("no such folder: ") + request.folder;
    return wxString();
}

// The folder as the directory tree would hand it over: absolute, without a trailing
// separator, so that the Path cells are the same as in the lists.
wxString TreeFolder(const wxString& folder)
{
    wxFileName name = wxFileName::DirName(folder);
    name.MakeAbsolute();
    name.Normalize(wxPATH_NORM_DOTS);
    wxString path = name.GetPath();
    return path.empty() ? wxString(wxS("/")) : path;
}

// Appends one output line of a row: the page label and the nine cells, each with tab,
// newline and backslash escaped. Written straight into the page's text, since a large
// library gives hundreds of thousands of lines.
void AppendRowLine(std::string& out, const std::string& label, std::string_view packed)
{
    out += label;
    out += '\t';
    // Copies the runs between characters to escape in one piece each.
    size_t start = 0;
    for (size_t i = 0; i < packed.size(); ++i)
    {
        const char* escaped = nullptr;
        switch (packed[i])
        {
        case kPackedCellSeparator: escaped = "\t"; break;
        case '\t': escaped = "\\t"; break;
        case '\n': escaped = "\\n"; break;
        case '\\': escaped = "\\\\"; break;
        default: continue;
        }
        out.append(packed, start, i - start);
        out += escaped;
        start = i + 1;
    }
    out.append(packed, start, std::string_view::npos);
    out += '\n';
}

// One line on stderr per file the readers could not read, in path order.
void ReportUnreadable(const ReaderPool& readers)
{
    std::vector<UnreadableFile> unreadable = readers.GetUnreadableFiles();
    std::sort(unreadable.begin(), unreadable.end(), [&readers](const UnreadableFile& a, const UnreadableFile& b) {
        return readers.GetPath(a.index) < readers.GetPath(b.index);
    });
    for (const UnreadableFile& file : unreadable)
        PrintError(wxS("kestrel-cli list: cannot read the tags of ") + readers.GetPath(file.index) +
                   (file.overran ? wxS(": reading took too long\n") : wxS(": the reader stopped on it\n")));
}

CliStatus RunList(const ListRequest& request)
{
    const wxString folder = TreeFolder(request.folder);
    ReaderPool readers;
    readers.Start();
    {
        std::deque<wxString> found;
        WalkIntoPool(folder, ScanIsRecursive(folder, request.recursive), nullptr, found, readers);
    }
    // Pages are printed in page order, so every page's lines wait until the last file is read;
    // kept as UTF-8 text they take a fraction of the memory of the rows' cells.
    std::array<std::string, PageCount> pages;
    std::array<std::string, PageCount> labels;
    for (int page = 0; page < PageCount; ++page)
        labels[page] = MusicPageLabel(MusicPage(page)).utf8_string();
    RowBatch rows;
    while (readers.TakeRows(rows, 1000))
        rows.ForEach(
            [&](MusicPage page, std::string_view packed) { AppendRowLine(pages[page], labels[page], packed); });
    for (const std::string& lines : pages)
        PrintOutUtf8(lines);
    ReportUnreadable(readers);
    return CliStatus::Done;
}
}  // namespace

CliCommand ListCommand()
{
    return MakeCliCommand<ListRequest>({L"list",
                                        L"print the rows the music lists show for a folder",
                                        listHelp,
                                        {{L"--no-recursive", CliOptionKind::Flag}}},
                                       ParseList, RunList);
}
