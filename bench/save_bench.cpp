// What the safe save of the tag layer costs against TagLib's own in-place save. COUNT copies
// of the small MP3 fixture get a new ID3v2 title, through a bare TagLib::MPEG::File save in
// place (the baseline), through the same save followed by an fsync (to tell the cost of
// durability from the cost of the copy and its check), and through MusicFormat::Save (copy
// beside the file, write, reopen and check, flush, rename, flush the folder, reread), in the
// same run and alternating, ROUNDS times each; the best round of each counts.
//
//   save_bench [COUNT [ROUNDS]]     defaults: 1000 files, 3 rounds
//
// The copies live in a scratch folder under $TMPDIR (or /tmp), removed at the end.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>

#include <wx/init.h>

#include "core/tags/music_file.h"

namespace fs = std::filesystem;

namespace
{
std::vector<std::string> MakeCopies(const fs::path& folder, long count)
{
    // The fixtures sit beside this source file's folder.
    const fs::path fixture = fs::path(__FILE__).parent_path().parent_path() / "tests" / "fixtures" / "id3v1v2.mp3";
    std::vector<std::string> paths;
    for (long i = 0; i < count; ++i)
    {
        const fs::path path = folder / ("song" + std::to_string(i) + ".mp3");
        fs::copy_file(fixture, path);
        paths.push_back(path.string());
    }
    return paths;
}

double Seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TagLib::String TitleOf(int round)
{
    return TagLib::String("Bench title " + std::to_string(round), TagLib::String::UTF8);
}

void SaveInPlace(const std::vector<std::string>& paths, int round, bool sync)
{
    for (const std::string& path : paths)
    {
        {
            TagLib::MPEG::File file(path.c_str(), true, TagLib::AudioProperties::Average);
            file.ID3v2Tag(true)->setTitle(TitleOf(round));
            file.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripNone, TagLib::ID3v2::v4,
                      TagLib::File::DoNotDuplicate);
        }
        if (sync)
        {
            const int fd = open(path.c_str(), O_RDONLY);
            fsync(fd);
            close(fd);
        }
    }
}

long SaveSafely(const std::vector<std::string>& paths, int round)
{
    long failures = 0;
    for (const std::string& path : paths)
    {
        std::unique_ptr<MusicFormat> format = MusicFile(wxString::FromUTF8(path.c_str())).OpenFormat(1);
        format->SetTitle(wxString::FromUTF8(("Safe title " + std::to_string(round)).c_str()));
        failures += format->Save() ? 0 : 1;
    }
    return failures;
}
}  // namespace

int main(int argc, char** argv)
{
    wxInitializer initializer;
    const long count = argc > 1 ? std::atol(argv[1]) : 1000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
    if (count <= 0 || rounds <= 0)
    {
        std::fprintf(stderr, "usage: save_bench [COUNT [ROUNDS]]\n");
        return 2;
    }
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/kestrel-save-bench-XXXXXX";
    if (!mkdtemp(&pattern[0]))
    {
        std::perror("save_bench: mkdtemp");
        return 1;
    }
    const fs::path folder(pattern);
    const std::vector<std::string> paths = MakeCopies(folder, count);

    double plainBest = 1e30;
    double syncedBest = 1e30;
    double safeBest = 1e30;
    long failures = 0;
    for (int round = 0; round < rounds; ++round)
    {
        plainBest = std::min(plainBest, Seconds([&] { SaveInPlace(paths, round, false); }));
        syncedBest = std::min(syncedBest, Seconds([&] { SaveInPlace(paths, round, true); }));
        safeBest = std::min(safeBest, Seconds([&] { failures += SaveSafely(paths, round); }));
    }
    fs::remove_all(folder);

    std::printf("files: %ld, rounds: %d (best round counts), file system of %s\n", count, rounds, pattern.c_str());
    std::printf("plain TagLib save in place : %8.3f s  %7.1f us/file  (baseline)\n", plainBest,
                plainBest * 1e6 / double(count));
    std::printf("same, then fsync           : %8.3f s  %7.1f us/file  ratio %.2f x baseline\n", syncedBest,
                syncedBest * 1e6 / double(count), syncedBest / plainBest);
    std::printf("safe save (MusicFormat)    : %8.3f s  %7.1f us/file  ratio %.2f x baseline\n", safeBest,
                safeBest * 1e6 / double(count), safeBest / plainBest);
    if (failures > 0)
    {
        std::printf("safe saves that failed: %ld\n", failures);
        return 1;
    }
    return 0;
}
