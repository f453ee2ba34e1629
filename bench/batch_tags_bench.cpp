// What the batch tag writes cost: auto track numbering and tags from file names, each on
// COUNT MP3 files through Kestrel's code (the same functions the windows and kestrel-cli
// call: open, set, save through the safe save path, read back), against a bare TagLib loop
// that sets the same fields and saves in place, on the same files in the same run. Each loop
// runs ROUNDS times; the best round of each counts.
//
//   batch_tags_bench [COUNT [SIZE_KB [ROUNDS]]]     defaults: 1000 files of 1024 KB, 3 rounds
//
// The files are made from bench/templates/template.mp3 in a scratch folder under $TMPDIR,
// named "Artist<n>_-_Title<n>.mp3", and removed at the end.

#include <unistd.h>

#include <algorithm>

#include <wx/init.h>

#include "bench_mp3_files.h"
#include "core/ops/tags_from_names.h"
#include "core/ops/track_numbering.h"

namespace fs = std::filesystem;
using benchfiles::SaveV2;
using benchfiles::Seconds;

namespace
{

long failures = 0;

void CountFailures(const std::vector<std::vector<TagWriteResult>>& results)
{
    for (const std::vector<TagWriteResult>& file : results)
        failures += AllSaved(file) ? 0 : 1;
}

// Numbers as the numbering does: start again at `first`, one more per file.
void BareNumbering(const std::vector<std::string>& paths, int first)
{
    int track = first;
    for (const std::string& path : paths)
    {
        TagLib::MPEG::File file(path.c_str(), true, TagLib::AudioProperties::Average);
        file.ID3v2Tag(true)->setTrack(unsigned(track++));
        failures += SaveV2(file) ? 0 : 1;
    }
}

void KestrelNumbering(const std::vector<wxString>& paths, int first)
{
    NumberingOptions options;
    options.start = first;
    CountFailures(NumberTracks(paths, options));
}

// The values the templates "%2 %3" (title) and "%1" (artist) give for the round's names.
std::pair<std::string, std::string> Words(const std::string& path)
{
    const std::string base = fs::path(path).stem().string();
    const size_t cut = base.find("_-_");
    return {base.substr(cut + 3), base.substr(0, cut)};
}

void BareFromNames(const std::vector<std::string>& paths, const std::string& suffix)
{
    for (const std::string& path : paths)
    {
        const auto [title, artist] = Words(path);
        TagLib::MPEG::File file(path.c_str(), true, TagLib::AudioProperties::Average);
        TagLib::ID3v2::Tag* tag = file.ID3v2Tag(true);
        tag->setTitle(TagLib::String(title + " " + suffix, TagLib::String::UTF8));
        tag->setArtist(TagLib::String(artist, TagLib::String::UTF8));
        failures += SaveV2(file) ? 0 : 1;
    }
}

void KestrelFromNames(const std::vector<wxString>& paths, const std::string& suffix)
{
    TagTemplates templates;
    templates[TagField::Title] = wxS("%2 ") + wxString::FromUTF8(suffix);
    templates[TagField::Artist] = wxS("%1");
    const NameSplitter splitter(SeparatorPattern(wxS("_-_:")));
    GenerateOptions options;  // replace all fields, skip empty values, the ID3v2 tag
    std::vector<GeneratedRow> rows;
    for (const wxString& path : paths)
        rows.push_back({path, GenerateTagsFromName(templates, splitter, MusicFile(path).GetFileName())});
    CountFailures(ApplyGeneratedTags(rows, std::vector<bool>(rows.size(), true), options));
}

}  // namespace

int main(int argc, char** argv)
{
    wxInitializer wx;
    const long count = argc > 1 ? std::atol(argv[1]) : 1000;
    const long sizeKb = argc > 2 ? std::atol(argv[2]) : 1024;
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 3;
    if (count <= 0 || sizeKb <= 0 || rounds <= 0)
    {
        std::fprintf(stderr, "usage: batch_tags_bench [COUNT [SIZE_KB [ROUNDS]]]\n");
        return 2;
    }
    const fs::path scratch = fs::temp_directory_path() / ("kestrel-batch-bench-" + std::to_string(::getpid()));
    std::vector<std::string> paths = benchfiles::MakeMp3Files(scratch, count, sizeKb, "Artist");
    // "Artist<n>_-_Title<n>.mp3": a name with two words.
    for (size_t i = 0; i < paths.size(); ++i)
    {
        const std::string named =
            (scratch / ("Artist" + std::to_string(i) + "_-_Title" + std::to_string(i) + ".mp3")).string();
        fs::rename(paths[i], named);
        paths[i] = named;
    }
    std::vector<wxString> wxPaths;
    for (const std::string& p : paths)
        wxPaths.push_back(wxString::FromUTF8(p));

    // Each round writes values no earlier round wrote, so that every save changes the tag.
    double best[4] = {1e30, 1e30, 1e30, 1e30};
    for (int r = 0; r < rounds; ++r)
    {
        // Each loop in turn goes first, and starts with the disk idle.
        for (int i = 0; i < 4; ++i)
        {
            const int loop = (r + i) % 4;
            const int first = 1 + (r * 4 + loop) * 10;
            const std::string suffix = "r" + std::to_string(r) + "l" + std::to_string(loop);
            ::sync();
            const double seconds = Seconds([&] {
                switch (loop)
                {
                case 0: return BareNumbering(paths, first);
                case 1: return KestrelNumbering(wxPaths, first);
                case 2: return BareFromNames(paths, suffix);
                default: return KestrelFromNames(wxPaths, suffix);
                }
            });
            best[loop] = std::min(best[loop], seconds);
        }
    }
    fs::remove_all(scratch);

    std::printf("files %ld of %ld KB, best of %d rounds, into the ID3v2 tag\n", count, sizeKb, rounds);
    std::printf("auto track numbering (the track):\n");
    std::printf("  bare TagLib, in-place save     %8.3f s  (baseline)\n", best[0]);
    std::printf("  Kestrel numbering              %8.3f s  ratio %.2f  (target <= 2.00)\n", best[1], best[1] / best[0]);
    std::printf("tags from file names (title and artist):\n");
    std::printf("  bare TagLib, in-place save     %8.3f s  (baseline)\n", best[2]);
    std::printf("  Kestrel apply pass             %8.3f s  ratio %.2f  (target <= 2.00)\n", best[3], best[3] / best[2]);
    if (failures > 0)
        std::printf("failed saves: %ld\n", failures);
    return failures > 0 ? 1 : 0;
}
