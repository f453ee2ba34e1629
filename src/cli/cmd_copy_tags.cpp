// kestrel-cli copy-tags: copies fields between the ID3v2 and ID3v1 tags of MP3 files, as the
// tag copy tab does.

#include <wx/tokenzr.h>

#include "cli_output.h"
#include "commands.h"
#include "core/ops/apply_case.h"
#include "core/ops/ops_settings.h"
#include "core/ops/tag_copy.h"
#include "tag_write_output.h"

namespace
{
const wchar_t* const copyTagsHelp =
    L"Usage: kestrel-cli copy-tags v2-to-v1|v1-to-v2 [--fields LIST] [--only-blank]\n"
    L"                             [--skip-blank-source] [--case MODE] [--] FILE...\n\n"
    L"Copies fields from one ID3 tag of each MP3 FILE to its other tag, as Kestrel's tag\n"
    L"copy tab does; the source tag is not changed.\n\n"
    L"  --fields LIST         comma-separated, from title, artist, album, genre, year, track\n"
    L"                        (all six unless given)\n"
    L"  --only-blank          write only fields that are blank in the destination\n"
    L"  --skip-blank-source   leave a field alone when it is blank in the source\n"
    L"  --case MODE           none, lower, upper or capitalize (title, artist, album and\n"
    L"                        genre only); capitalize starts a word after white space and\n"
    L"                        after the symbols of the \"/notebook/capitalize\" setting\n\n"
    L"Prints one line per file, tab-separated: \"saved\" or \"failed\", the path, then the\n"
    L"six fields of the destination tag as the file holds them afterwards (Title, Artist,\n"
    L"Album, Year, Genre, Track), and for a failure the reason. A file that is not an MP3\n"
    L"fails and is left alone.\n\n"
    L"Exit status: 0 all saved, 1 any file failed, 2 bad arguments.\n";

struct CopyTagsRequest
{
    bool directionGiven = false;
    TagCopyDirection direction = TagCopyDirection::V2ToV1;
    TagCopyOptions options;
    std::vector<wxString> files;
};

// Empty message: all names were known.
wxString ParseFields(const wxString& list, TagCopyOptions& options)
{
    const std::pair<const wchar_t*, TagField> names[] = {{L"title", TagField::Title}, {L"artist", TagField::Artist},
                                                         {L"album", TagField::Album}, {L"genre", TagField::Genre},
                                                         {L"year", TagField::Year},   {L"track", TagField::Track}};
    options.copy.fill(false);
    wxStringTokenizer tokens(list, wxS(","), wxTOKEN_STRTOK);
    if (!tokens.HasMoreTokens())
        return wxS("--fields needs at least one field");
    while (tokens.HasMoreTokens())
    {
        const wxString name = tokens.GetNextToken();
        bool known = false;
        for (const auto& [text, field] : names)
            if (name == text)
            {
                options[field] = true;
                known = true;
            }
        if (!known)
            return wxS("unknown field ") + name;
    }
    return wxString();
}

// Empty message: the mode was known.
wxString ParseCase(const wxString& name, int& mode)
{
    const std::pair<const wchar_t*, int> modes[] = {
        {L"none", CaseNoChange}, {L"lower", CaseLower}, {L"upper", CaseUpper}, {L"capitalize", CaseCapitalizeWords}};
    for (const auto& [text, value] : modes)
        if (name == text)
        {
            mode = value;
            return wxString();
        }
    return wxS("--case takes none, lower, upper or capitalize, not ") + name;
}

wxString ParseOption(const CliArgs& args, size_t& i, CopyTagsRequest& request)
{
    const wxString& arg = args[i];
    if (arg == wxS("--only-blank"))
    {
        request.options.onlyBlankTargets = true;
        return wxString();
    }
    if (arg == wxS("--skip-blank-source"))
    {
        request.options.skipBlankSource = true;
        return wxString();
    }
    if (arg != wxS("--fields") && arg != wxS("--case"))
        return wxS("unknown option ") + arg;
    if (i + 1 >= args.size())
        return arg + wxS(" needs a value");
    const wxString& value = args[++i];
    return arg == wxS("--fields") ? ParseFields(value, request.options) : ParseCase(value, request.options.caseMode);
}

// Empty message: the request is complete.
wxString ParseArguments(const CliArgs& args, CopyTagsRequest& request)
{
    request.options.copy.fill(true);
    bool filesOnly = false;
    for (size_t i = 0; i < args.size(); ++i)
    {
        const wxString& arg = args[i];
        if (!filesOnly && arg == wxS("--"))
        {
            filesOnly = true;
        }
        else if (!filesOnly && arg.StartsWith(wxS("-")) && arg != wxS("-"))
        {
            const wxString problem = ParseOption(args, i, request);
            if (!problem.empty())
                return problem;
        }
        else if (!request.directionGiven)
        {
            if (arg != wxS("v2-to-v1") && arg != wxS("v1-to-v2"))
                return wxS("the direction is v2-to-v1 or v1-to-v2, not ") + arg;
            request.direction = arg == wxS("v2-to-v1") ? TagCopyDirection::V2ToV1 : TagCopyDirection::V1ToV2;
            request.directionGiven = true;
        }
        else
        {
            request.files.push_back(arg);
        }
    }
    if (!request.directionGiven)
        return wxS("no direction given");
    return request.files.empty() ? wxString(wxS("no file given")) : wxString();
}
}  // namespace

int RunCopyTags(const CliArgs& args)
{
    if (args.size() == 1 && IsHelpOption(args[0]))
    {
        PrintOut(copyTagsHelp);
        return 0;
    }
    CopyTagsRequest request;
    const wxString problem = ParseArguments(args, request);
    if (!problem.empty())
        return UsageError(wxS("copy-tags"), problem);
    if (request.options.caseMode == CaseCapitalizeWords)
        request.options.capitalizeSymbols = ReadCapitalizeSymbols();
    return PrintTagWriteResults(wxS("copy-tags"), CopyTags(request.files, request.direction, request.options));
}
