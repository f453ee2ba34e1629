// kestrel-cli set: writes the given tag fields into files, as the tag editor's save does.

#include <map>

#include "cli_output.h"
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

struct SetRequest
{
    int tagVersion = 1;
    TagEdit edit;
    std::vector<wxString> files;
};

const std::map<wxString, TagField>& FieldOptions()
{
    static const std::map<wxString, TagField> options = {
        {wxS("--title"), TagField::Title}, {wxS("--artist"), TagField::Artist}, {wxS("--album"), TagField::Album},
        {wxS("--genre"), TagField::Genre}, {wxS("--year"), TagField::Year},     {wxS("--track"), TagField::Track}};
    return options;
}

// Empty message: the request is complete.
wxString ParseArguments(const CliArgs& args, SetRequest& request)
{
    bool filesOnly = false;
    for (size_t i = 0; i < args.size(); ++i)
    {
        const wxString& arg = args[i];
        if (filesOnly || !arg.StartsWith(wxS("-")) || arg == wxS("-"))
        {
            request.files.push_back(arg);
            continue;
        }
        if (arg == wxS("--"))
        {
            filesOnly = true;
            continue;
        }
        if (i + 1 >= args.size())
            return arg + wxS(" needs a value");
        const wxString& value = args[++i];
        if (arg == wxS("--tag"))
        {
            if (value != wxS("v1") && value != wxS("v2"))
                return wxS("--tag takes v1 or v2, not ") + value;
            request.tagVersion = value == wxS("v1") ? 0 : 1;
            continue;
        }
        const auto field = FieldOptions().find(arg);
        if (field == FieldOptions().end())
            return wxS("unknown option ") + arg;
        request.edit[field->second] = value;
    }
    bool anyField = false;
    for (const auto& field : request.edit.fields)
        anyField = anyField || field.has_value();
    if (!anyField)
        return wxS("no field to set");
    return request.files.empty() ? wxString(wxS("no file given")) : wxString();
}
}  // namespace

int RunSet(const CliArgs& args)
{
    if (args.size() == 1 && IsHelpOption(args[0]))
    {
        PrintOut(setHelp);
        return 0;
    }
    SetRequest request;
    const wxString problem = ParseArguments(args, request);
    if (!problem.empty())
        return UsageError(wxS("set"), problem);
    return PrintTagWriteResults(wxS("set"), SaveTagEdit(request.files, request.tagVersion, request.edit));
}
