// kestrel-cli copy-tags: copies fields between the ID3v2 and ID3v1 tags of MP3 files, as the
// tag copy tab does.

#include <wx/tokenzr.h>

#include "commands.h"
#include "core/ops/apply_case.h"
#include "core/ops/ops_settings.h"
#include "core/ops/tag_copy.h"
#include "tag_write_output.h"

namespace
{
// Printed as it stands for --help. The parser accepts only the options listed in CopyTagsCommand,
// whatever this text names.
const wchar_t* const copyTagsHelp =
    L"Usage: kestrel-cli copy-tags v2-to-v1|v1-to-v2 [--fields LIST] [--only-blank]\n"
    L"                             [--copy-blank] [--case MODE] [--] FILE...\n\n"
    L"Copies fields from one ID3 tag of each MP3 FILE to its other tag, as Kestrel's tag\n"
    L"copy tab does with its starting settings; the source tag is not changed. A field\n"
    L"that is blank in the source is left alone unless --copy-blank is given, so a file\n"
    L"without a source tag keeps its destination tag as it is.\n\n"
    L"  --fields LIST         comma-separated, from title, artist, album, genre, year, track\n"
    L"                        (all six unless given)\n"
    L"  --only-blank          write only fields that are blank in the destination\n"
    L"  --copy-blank          copy blank source fields too, emptying the destination's\n"
    L"                        (\"Copy only if source is not blank\" off)\n"
    L"  --skip-blank-source   leave blank source fields alone: the default\n"
    L"  --case MODE           none, lower, upper or capitalize (title, artist, album and\n"
    L"                        genre only); capitalize starts a word after white space and\n"
    L"                        after the symbols of the \"/notebook/capitalize\" setting\n\n"
    L"Prints one line per file, tab-separated: \"saved\" or \"failed\", the path, then the\n"
    L"six fields of the destination tag as the file holds them afterwards (Title, Artist,\n"
    L"Album, Year, Genre, Track), and for a failure the reason. A file that is not an MP3\n"
    L"fails and is left alone.\n\n"
    L"Exit status: 0 all saved, 1 any file failed, 2 bad arguments.\n";

// Built fresh for each run by MakeCliCommand and filled by ParseCopyTags. RunCopyTags sees it only
// when parsing returned empty text.
struct CopyTagsRequest
{
    // Always overwritten from the first operand before a request can run.
    TagCopyDirection direction = TagCopyDirection::V2ToV1;
    TagCopyOptions options;
    std::vector<wxString> files;
};

// Empty message: all names were known.
wxString ParseFields(const wxString& list, TagCopyOptions& options)
{
    // The names --fields accepts. Each token is compared with all six, so the order here does not
    // matter.
    const std::pair<const wchar_t*, TagField> names[] = {{L"title", TagField::Title}, {L"artist", TagField::Artist},
                                                         {L"album", TagField::Album}, {L"genre", TagField::Genre},
                                                         {L"year", TagField::Year},   {L"track", TagField::Track}};
    // Starting from no fields makes --fields an exact list rather than an addition: "--fields
    // title,year" copies just those two.
    options.copy.fill(false);
    // wxTOKEN_STRTOK skips empty tokens, so "title,,year" and a trailing comma pass, while ","
    // alone gives no token and is refused.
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
        // The first unknown name ends the parse. Fields set before it stay set, but the whole
        // request is refused.
        if (!known)
            return wxS("unknown field ") + name;
    }
    return wxString();
}

// Empty message: the mode was known.
wxString ParseCase(const wxString& name, int& mode)
{
    // Names are matched exactly, so "Upper" is refused.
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

// Empty message: the request is complete.
wxString ParseCopyTags(const CliArguments& args, CopyTagsRequest& request)
{
    // All six fields start on, and --fields can only narrow them.
    request.options.copy.fill(true);
    request.options.onlyBlankTargets = args.Has(wxS("--only-blank"));
    // The two flags set one option in opposite ways, so giving both is refused rather than letting
    // one silently win.
    if (args.Has(wxS("--copy-blank")) && args.Has(wxS("--skip-blank-source")))
        return wxS("give either --copy-blank or --skip-blank-source");
    // The tab's "Copy only if source is not blank" starts on.
    request.options.skipBlankSource = !args.Has(wxS("--copy-blank"));
    // Options are checked before the operands, so a bad --fields or --case is reported even when
    // no direction is given.
    if (const std::optional<wxString> fields = args.Value(wxS("--fields")))
    {
        const wxString problem = ParseFields(*fields, request.options);
        if (!problem.empty())
            return problem;
    }
    if (const std::optional<wxString> mode = args.Value(wxS("--case")))
    {
        const wxString problem = ParseCase(*mode, request.options.caseMode);
        if (!problem.empty())
            return problem;
    }
    const std::vector<wxString>& operands = args.Operands();
    if (operands.empty())
        return wxS("no direction given");
    // The direction must be the first operand among the operands. In "copy-tags a.mp3 v2-to-v1",
    // "a.mp3" is read as the direction and refused.
    if (operands[0] != wxS("v2-to-v1") && operands[0] != wxS("v1-to-v2"))
        return wxS("the direction is v2-to-v1 or v1-to-v2, not ") + operands[0];
    request.direction = operands[0] == wxS("v2-to-v1") ? TagCopyDirection::V2ToV1 : TagCopyDirection::V1ToV2;
    // The files are taken as given. Unlike commands that use ReadMusicFiles, they are not made
    // absolute or checked by extension here.
    request.files.assign(operands.begin() + 1, operands.end());
    if (request.files.empty())
        return wxS("no file given");
    // The setting is read only when capitalize was chosen, so other modes never look at it.
    if (request.options.caseMode == CaseCapitalizeWords)
        request.options.capitalizeSymbols = ReadCapitalizeSymbols();
    return wxString();
}

CliStatus RunCopyTags(const CopyTagsRequest& request)
{
    // The exit status is whatever PrintTagWriteResults derives from the per-file results.
    return PrintTagWriteResults(CopyTags(request.files, request.direction, request.options));
}
}  // namespace

CliCommand CopyTagsCommand()
{
    // Only the options in this table parse. Any other option is an unknown-option error before
    // ParseCopyTags runs.
    return MakeCliCommand<CopyTagsRequest>({L"copy-tags",
                                            L"copy fields between the ID3v2 and ID3v1 tags of MP3 files",
                                            copyTagsHelp,
                                            {{L"--fields", CliOptionKind::Value},
                                             {L"--case", CliOptionKind::Value},
                                             {L"--only-blank", CliOptionKind::Flag},
                                             {L"--copy-blank", CliOptionKind::Flag},
                                             {L"--skip-blank-source", CliOptionKind::Flag}}},
                                           ParseCopyTags, RunCopyTags);
}
