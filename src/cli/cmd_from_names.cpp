// kestrel-cli from-names: fills tags from the words of the file names, as the Generate tab
// does.

#include "cli_files.h"
#include "commands.h"
#include "core/ops/tags_from_names.h"
#include "tag_write_output.h"

namespace
{
// Printed as it stands for --help. The options are accepted only as FromNamesCommand lists them.
const wchar_t* const fromNamesHelp =
    L"Usage: kestrel-cli from-names [--separators S] [--title T] [--artist T] [--album T]\n"
    L"                              [--year T] [--genre T] [--track T] [--only-blank]\n"
    L"                              [--copy-blank] [--tag v1|v2|both] [--dry-run] [--] FILE...\n\n"
    L"Cuts the name of each music FILE (without its extension) into words at the separators\n"
    L"and fills each field's template with them, as Kestrel's Generate tab does: %1 is the\n"
    L"first word, %2 the second, up to %99 (\"--artist %1 --title %2\" for files named like\n"
    L"Artist_-_Title.mp3). Separators are written one after the other with a colon between\n"
    L"them (\"_-_: - \"); the default is \"_-_:\". The characters \\ ( ) [ ] { } . * + are\n"
    L"matched as they are; other characters keep their meaning in an extended regular\n"
    L"expression. A field without a template option is left alone.\n\n"
    L"  --only-blank    write only the fields the tag leaves empty\n"
    L"  --copy-blank    also write a value that comes out empty (it empties the field)\n"
    L"  --tag           the MP3 tag to write: v2 (the default), v1, or both; FLAC, Ogg and\n"
    L"                  MP4 files have one tag\n"
    L"  --dry-run       print the fields each file would hold and touch nothing\n\n"
    L"Prints one line per file, tab-separated: \"saved\" or \"failed\", the path, the six\n"
    L"fields (Title, Artist, Album, Year, Genre, Track) as the tag holds them afterwards\n"
    L"(with --tag both, the ID3v2 tag's), and for a failure the reason. --dry-run prints\n"
    L"\"plan\", the path and the six fields the tag would hold, or \"fail\", the path, the six\n"
    L"fields it holds and why the write would fail (a file that cannot be read or is\n"
    L"read-only); it exits 1 when a write would fail.\n\n"
    L"Exit status: 0 all saved, 1 any file failed, 2 bad arguments.\n";

// Shared by ParseFromNames and FromNamesCommand. An entry added here both registers its option and
// switches its field on when given.
const std::pair<const wchar_t*, TagField> templateOptions[] = {
    {L"--title", TagField::Title}, {L"--artist", TagField::Artist}, {L"--album", TagField::Album},
    {L"--year", TagField::Year},   {L"--genre", TagField::Genre},   {L"--track", TagField::Track}};

struct FromNamesRequest
{
    TagTemplates templates;
    // Kept when --separators is absent. "--separators=" replaces it with empty text.
    wxString separators = wxS("_-_:");
    GenerateOptions options;
    bool dryRun = false;
    std::vector<wxString> files;
};

wxString ParseFromNames(const CliArguments& args, FromNamesRequest& request)
{
    bool anyTemplate = false;
    for (const auto& [option, field] : templateOptions)
    {
        const std::optional<wxString> value = args.Value(option);
        // Every field gets a template. A field whose option is absent gets empty text and is
        // switched off. "--title=" instead switches the title on with an empty template.
        request.templates[field] = value.value_or(wxString());
        request.options.fields[size_t(field)] = value.has_value();
        anyTemplate = anyTemplate || value.has_value();
    }
    // With no template there is nothing to write, so the request is refused before the files are
    // even looked at.
    if (!anyTemplate)
        return wxS("no field template given");
    request.separators = args.Value(wxS("--separators")).value_or(request.separators);
    request.options.onlyBlankFields = args.Has(wxS("--only-blank"));
    // By default a value that comes out empty leaves the field as it is; --copy-blank turns that
    // off.
    request.options.skipBlankValues = !args.Has(wxS("--copy-blank"));
    request.dryRun = args.Has(wxS("--dry-run"));
    // The tag choice is checked before the files, so a bad --tag is reported even when the
    // operands are also wrong.
    const wxString tagProblem = ReadTagChoice(args, request.options.firstVersion, request.options.bothMp3Tags);
    if (!tagProblem.empty())
        return tagProblem;
    // All operands are files here (there is no leading word as in copy-tags). They come back
    // absolute, and the first one without a music extension refuses the request.
    return ReadMusicFiles(args, 0, request.files);
}

CliStatus RunFromNames(const FromNamesRequest& request)
{
    const GenerateOptions& options = request.options;
    // One splitter, built from the separator text, serves every file.
    const NameSplitter splitter(SeparatorPattern(request.separators));
    std::vector<std::vector<TagWriteResult>> results;
    for (const wxString& path : request.files)
    {
        // Files are handled one after another. Each is generated and then written or planned
        // before the next, so earlier files are already saved when a later one is reached.
        const TagValues generated = GenerateTagsFromName(request.templates, splitter, MusicFile(path).GetFileName());
        // A dry run goes through PlanGeneratedTags and writes nothing. Either call gives a vector
        // of results for the file.
        results.push_back(request.dryRun ? PlanGeneratedTags(path, generated, options)
                                         : WriteGeneratedTags(path, generated, options));
    }
    // The per-file vectors are reduced to one result each before printing.
    const std::vector<TagWriteResult> perFile = OneResultPerFile(results);
    // Plans and saves print in different forms, and the chosen printer gives the exit status.
    return request.dryRun ? PrintTagWritePlans(perFile) : PrintTagWriteResults(perFile);
}
}  // namespace

CliCommand FromNamesCommand()
{
    // The shared options come first, then the six template options from templateOptions are
    // appended. Together they are the only options the parser accepts.
    std::vector<CliOption> options{{L"--separators", CliOptionKind::Value},
                                   {L"--only-blank", CliOptionKind::Flag},
                                   {L"--copy-blank", CliOptionKind::Flag},
                                   {L"--tag", CliOptionKind::Value},
                                   {L"--dry-run", CliOptionKind::Flag}};
    for (const auto& option : templateOptions)
        options.push_back({option.first, CliOptionKind::Value});
    return MakeCliCommand<FromNamesRequest>(
        {L"from-names", L"fill tags from the words of the file names", fromNamesHelp, options}, ParseFromNames,
        RunFromNames);
}
