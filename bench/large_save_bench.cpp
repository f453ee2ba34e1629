// What a save costs on one large MP3 whose tag grows past its padding, so that the audio
// has to move: time and peak memory, each save in a process of its own.
//
//   (a) bare TagLib: MPEG::File, a long title, save in place (baseline);
//   (b) the tag editor's save of a file with a second hard link: no copy can stand in for
//       it, so the file is rewritten in place under the rollback journal, streamed;
//   (c) the tag editor's save of a file with one name: a checked copy replaces it.
//
// The title is 64 KB or more, and longer at each save, so that it never fits the padding. The peak is the save
// process's maximum resident size less that of the process before the save (its libraries and the program). The best of
// ROUNDS counts for time; the largest peak for memory.
//
//   large_save_bench [SIZE_MB [ROUNDS]]     defaults: 200 MB, 3 rounds
//
// The files (two of SIZE_MB) live in a scratch folder under $TMPDIR (or /tmp); the state
// folder of (b) is a scratch one beside them. All are removed at the end.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/init.h>

#include "bench_mp3_files.h"
#include "core/tags/music_file.h"

namespace fs = std::filesystem;

namespace
{
struct Run
{
    bool ok = false;
    double seconds = 0;
    long peakKb = 0;  // over the process's own size before the save
};

// Runs `save` in a child process and measures it there.
Run InChild(const std::function<bool()>& save)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return {};
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0)
    {
        close(pipeFds[0]);
        struct rusage before;
        getrusage(RUSAGE_SELF, &before);
        const auto start = std::chrono::steady_clock::now();
        Run run;
        run.ok = save();
        run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        struct rusage after;
        getrusage(RUSAGE_SELF, &after);
        run.peakKb = after.ru_maxrss - before.ru_maxrss;
        const bool sent = write(pipeFds[1], &run, sizeof run) == ssize_t(sizeof run);
        _exit(sent ? 0 : 1);
    }
    close(pipeFds[1]);
    Run run;
    const bool got = read(pipeFds[0], &run, sizeof run) == ssize_t(sizeof run);
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    return run;
}

// Each save's title is 8 KB longer than the last, more than the padding the last left.
std::string LongTitle(int save)
{
    return std::string((64 + 8 * save) * 1024, char('a' + save % 26));
}

bool BareTagLib(const std::string& path, const std::string& title)
{
    TagLib::MPEG::File file(path.c_str(), false);
    file.ID3v2Tag(true)->setTitle(TagLib::String(title, TagLib::String::UTF8));
    return benchfiles::SaveV2(file);
}

bool TagEditorSave(const std::string& path, const std::string& title)
{
    std::unique_ptr<MusicFormat> format = MusicFile(wxString::FromUTF8(path)).OpenFormat(1);
    format->SetTitle(wxString::FromUTF8(title));
    return format->Save();
}

struct Figures
{
    double bestSeconds = 1e30;
    long peakKb = 0;
    int failures = 0;

    void Add(const Run& run)
    {
        failures += run.ok ? 0 : 1;
        bestSeconds = std::min(bestSeconds, run.seconds);
        peakKb = std::max(peakKb, run.peakKb);
    }
};

void Print(const char* what, const Figures& figures, const Figures& baseline)
{
    std::printf("%-44s %8.2f s  %7.1f MB peak  time %.2f x  memory %.3f x  failures %d\n", what, figures.bestSeconds,
                figures.peakKb / 1024.0, figures.bestSeconds / baseline.bestSeconds,
                double(figures.peakKb) / double(std::max(baseline.peakKb, 1L)), figures.failures);
}
}  // namespace

int main(int argc, char** argv)
{
    wxInitializer wx;
    const long sizeMb = argc > 1 ? std::atol(argv[1]) : 200;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
    if (sizeMb <= 0 || rounds <= 0)
    {
        std::fprintf(stderr, "usage: large_save_bench [SIZE_MB [ROUNDS]]\n");
        return 2;
    }
    const char* tmp = std::getenv("TMPDIR");
    const fs::path scratch = fs::path(tmp ? tmp : "/tmp") / ("kestrel-large-save-" + std::to_string(getpid()));
    fs::create_directories(scratch / "state");
    setenv("XDG_STATE_HOME", (scratch / "state").c_str(), 1);

    const std::vector<std::string> files = benchfiles::MakeMp3Files(scratch, 2, sizeMb * 1024);
    const std::string& single = files[0];
    const std::string& linked = files[1];
    fs::create_hard_link(linked, scratch / "second-name.mp3");
    std::printf("MP3s of %ld MB, titles of 64 KB and more into their ID3v2 tags, %d rounds\n", sizeMb, rounds);

    Figures bare, inPlace, copy;
    for (int round = 0; round < rounds; ++round)
    {
        // The baseline works on the file the copy path works on: one name, the same size.
        bare.Add(InChild([&] { return BareTagLib(single, LongTitle(2 * round)); }));
        copy.Add(InChild([&] { return TagEditorSave(single, LongTitle(2 * round + 1)); }));
        inPlace.Add(InChild([&] { return TagEditorSave(linked, LongTitle(round)); }));
    }
    Print("(a) bare TagLib save in place (baseline)", bare, bare);
    Print("(b) hard-linked: in place under the journal", inPlace, bare);
    Print("(c) one name: checked copy", copy, bare);
    fs::remove_all(scratch);
    return bare.failures + inPlace.failures + copy.failures == 0 ? 0 : 1;
}
