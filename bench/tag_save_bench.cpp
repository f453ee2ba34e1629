// What the tag editor's save costs. Saves three fields into COUNT MP3 files through Kestrel's
// save path (set, Save, read back) and, on the same files in the same run, through a bare
// TagLib loop that saves in place, in two cases:
//  - the new tag keeps its size on disk (the usual edit: it fits the tag's padding), which the
//    tag layer writes in place after its checks: the in-place variant;
//  - the new tag outgrows its padding, which the tag layer writes into a checked copy that
//    then replaces the file, where bare TagLib rewrites the file in place.
// Also the tag layer alone (open, set, Save) in the first case, to show what the save path
// adds to it. Each loop runs ROUNDS times; the best round of each counts.
//
//   tag_save_bench [COUNT [SIZE_KB [ROUNDS]]]     defaults: 1000 files of 1024 KB, 3 rounds
//
// The files are made from bench/templates/template.mp3 (audio repeated to SIZE_KB, both ID3
// tags) in a scratch folder under $TMPDIR, which is removed at the end.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include <taglib/id3v1tag.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>

#include <wx/init.h>

#include "bench_mp3_files.h"
#include "core/ops/tag_save.h"
#include "core/tags/music_file.h"

namespace fs = std::filesystem;
using benchfiles::MakeMp3Files;
using benchfiles::SaveV2;
using benchfiles::Seconds;
using benchfiles::SetThree;

namespace
{

long failures = 0;

void BareInPlace(const std::vector<std::string>& paths, const std::string& values)
{
    for (const std::string& path : paths)
    {
        TagLib::MPEG::File file(path.c_str(), true, TagLib::AudioProperties::Average);
        SetThree(file.ID3v2Tag(true), values);
        failures += SaveV2(file) ? 0 : 1;
    }
}

// The tag layer alone: open, set, Save, nothing read back; what the save path adds is the rest.
void TagLayer(const std::vector<wxString>& paths, const std::string& values)
{
    for (const wxString& path : paths)
    {
        const std::unique_ptr<MusicFormat> format = MusicFile(path).OpenFormat(1);
        format->SetTitle(wxString::FromUTF8("Title " + values));
        format->SetArtist(wxString::FromUTF8("Artist " + values));
        format->SetAlbum(wxString::FromUTF8("Album " + values));
        failures += format->Save() ? 0 : 1;
    }
}

void KestrelPath(const std::vector<wxString>& paths, const std::string& values)
{
    TagEdit edit;
    edit[TagField::Title] = wxString::FromUTF8("Title " + values);
    edit[TagField::Artist] = wxString::FromUTF8("Artist " + values);
    edit[TagField::Album] = wxString::FromUTF8("Album " + values);
    for (const TagWriteResult& result : SaveTagEdit(paths, 1, edit))
        failures += result.ok && result.values[TagField::Album] == *edit[TagField::Album] ? 0 : 1;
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
        std::fprintf(stderr, "usage: tag_save_bench [COUNT [SIZE_KB [ROUNDS]]]\n");
        return 2;
    }
    const fs::path scratch = fs::temp_directory_path() / ("kestrel-tag-save-bench-" + std::to_string(::getpid()));
    // One set of files for the edits that keep the tag's size, another for the growing ones,
    // so that the grown tags do not change what the first loops write.
    const std::vector<std::string> paths = MakeMp3Files(scratch / "same", count, sizeKb);
    const std::vector<std::string> growingPaths = MakeMp3Files(scratch / "growing", count, sizeKb);
    const auto wxPaths = [](const std::vector<std::string>& list) {
        std::vector<wxString> converted;
        for (const std::string& p : list)
            converted.push_back(wxString::FromUTF8(p));
        return converted;
    };
    const std::vector<wxString> samePaths = wxPaths(paths), grownPaths = wxPaths(growingPaths);

    // Each growing step adds more to every field than the padding TagLib leaves, so the tag
    // outgrows it every time.
    int growth = 0;
    const auto grown = [&growth] { return std::string(size_t(700 * ++growth), 'g'); };
    double best[5] = {1e30, 1e30, 1e30, 1e30, 1e30};
    for (int r = 0; r < rounds; ++r)
    {
        // Each loop in turn goes first, and starts with the disk idle, so that neither the
        // writeback of the loop before nor the order favours one of them.
        for (int i = 0; i < 5; ++i)
        {
            const int loop = (r + i) % 5;
            const std::string values = loop < 3 ? std::to_string(r) + "." + std::to_string(loop) : grown();
            ::sync();
            const double seconds = Seconds([&] {
                switch (loop)
                {
                case 0: return BareInPlace(paths, values);
                case 1: return KestrelPath(samePaths, values);
                case 2: return TagLayer(samePaths, values);
                case 3: return BareInPlace(growingPaths, values);
                default: return KestrelPath(grownPaths, values);
                }
            });
            best[loop] = std::min(best[loop], seconds);
        }
    }
    fs::remove_all(scratch);

    std::printf("files %ld of %ld KB, best of %d rounds, 3 fields into the ID3v2 tag\n", count, sizeKb, rounds);
    std::printf("tag keeps its size:\n");
    std::printf("  bare TagLib, in-place save          %8.3f s  (baseline)\n", best[0]);
    std::printf("  Kestrel save path (in-place variant)%8.3f s  ratio %.2f  (target <= 2.00)\n", best[1],
                best[1] / best[0]);
    std::printf("  tag layer alone (open, set, Save)   %8.3f s  ratio %.2f  (save path / tag layer %.2f)\n", best[2],
                best[2] / best[0], best[1] / best[2]);
    std::printf("tag outgrows its padding:\n");
    std::printf("  bare TagLib, file rewritten in place%8.3f s  (baseline)\n", best[3]);
    std::printf("  Kestrel save path (checked copy)    %8.3f s  ratio %.2f\n", best[4], best[4] / best[3]);
    if (failures > 0)
        std::printf("failed saves: %ld\n", failures);
    return failures > 0 ? 1 : 0;
}
