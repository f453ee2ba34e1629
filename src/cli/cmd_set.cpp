// kestrel-cli set: writes the given tag fields into files, as the tag editor's save does.

#include "commands.h"
#include "core/ops/tag_save.h"
#include "tag_write_output.h"

namespace
{
const wchar_t* const setHelp =
    L"Usage: kestrel-cli set [--tag v1|v2] [--title T] [--artist A] [--album A] [--genre G]\n"
    L"                       [--year N] [--track N] [--] FILE...\n\n"
    L"Writes the given fields into the tag of each FILE and leaves the other fields alone,\n"
    L"as Kestrel's save button does. --tag picks the ID3 tag of MP3 files (v2 unless told);\n"
    L"FLAC, Ogg and MP4 files have one tag and ignore it. An empty text empties the field.\n"
    L"Year and track take the number their text starts with; a text without one clears\n"
    L"the field. A file keeps its old content when its tag cannot be written.\n\n"
    L"An ID3v2 tag is written in the version it has, 2.3 or 2.4; a new tag, or one of\n"
    L"version 2.2, is written as 2.4. ID3v1 holds Latin-1 text only: other characters are\n"
    L"written in their closest Latin-1 form, and the line shows what was stored.\n\n"
    L"Prints one line per file, tab-separated: \"saved\" or \"failed\", the path, then the\n"
    L"six fields as the file holds them afterwards (Title, Artist, Album, Year, Genre,\n"
    L"Track), and for a failure the reason. A tab, newline or backslash in a value is\n"
    L"written as \\t, \\n or \\\\.\n\n"
    L"Exit status: 0 all saved, 1 any file failed, 2 bad arguments.\n";

// ParseSet fills this and RunSet reads it.
struct SetRequest
{
    // 0 selects the ID3v1 tag and 1 the ID3v2 tag, so v2 is used unless --tag v1 is given.
    int tagVersion = 1;
    TagEdit edit;
    std::vector<wxString> files;
};

// Shared by ParseSet and SetCommand, so each field option that is declared is also read, under the
// same spelling.
const std::pair<const wchar_t*, TagField> fieldOptions[] = {
    {L"--title", TagField::Title}, {L"--artist", TagField::Artist}, {L"--album", TagField::Album},
    {L"--genre", TagField::Genre}, {L"--year", TagField::Year},     {L"--track", TagField::Track}};

// Empty message: the request is complete.
wxString ParseSet(const CliArguments& args, SetRequest& request)
{
    if (const std::optional<wxString> tag = args.Value(wxS("--tag")))
    {
        // Only v1 and v2 are accepted; "both" is refused here.
        if (*tag != wxS("v1") && *tag != wxS("v2"))
            return wxS("--tag takes v1 or v2, not ") + *tag;
        request.tagVersion = *tag == wxS("v1") ? 0 : 1;
    }
    bool anyField = false;
    // A field given as an empty value is still set, which empties it; a field not given stays out
    // of the edit and is left alone.
    for (const auto& [option, field] : fieldOptions)
        if (const std::optional<wxString> value = args.Value(option))
        {
            request.edit[field] = *value;
            anyField = true;
        }
    // A request that would change nothing is refused as bad arguments.
    if (!anyField)
        return wxS("no field to set");
    // The operands go to the save as given; only an empty list is refused.
    request.files = args.Operands();
    return request.files.empty() ? wxString(wxS("no file given")) : wxString();
}

CliStatus RunSet(const SetRequest& request)
{
    // SaveTagEdit writes one tag per file, so its results print directly with no OneResultPerFile
    // step.
    return PrintTagWriteResults(SaveTagEdit(request.files, request.tagVersion, request.edit));
}
}  // namespace

CliCommand SetCommand()
{
    // Built from the same field table ParseSet walks, with --tag added first.
    std::vector<CliOption> options{{L"--tag", CliOptionKind::Value}};
    for (const auto& field : fieldOptions)
        options.push_back({field.first, CliOptionKind::Value});
    return MakeCliCommand<SetRequest>(
        {L"set", L"write tag fields into files, as the tag editor's save does", setHelp, options}, ParseSet, RunSet);
}
