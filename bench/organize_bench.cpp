// What organize costs on top of the file system. Moves COUNT files with the pattern "%1/%2"
// within one file system through Kestrel's organize (plan, then the executor, as the worker
// runs it) and, on an identical second set of files in the same run, through a bare loop
// doing the same folder creations and renames. Each side runs ROUNDS times on fresh files;
// the best round of each counts. The executor runs once with emptied-folder removal off (the
// same work as the bare loop) and once with it on (the default setting, which adds the
// removal of the folders the moves empty).
//
//   organize_bench [COUNT [ROUNDS]]     defaults: 2000 files, 5 rounds
//
// Everything happens in a scratch folder under $TMPDIR, removed at the end.

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <wx/init.h>

#include "core/ops/organize_executor.h"
#include "core/ops/organize_plan.h"

namespace fs = std::filesystem;

namespace
{

struct BenchFile
{
    std::string folder, name, artist, album;
};

// A library as it arrives: 40 artists with 5 albums each, files spread over 20 folders.
std::vector<BenchFile> Library(long count)
{
    std::vector<BenchFile> files;
    for (long i = 0; i < count; ++i)
        files.push_back(BenchFile{"incoming/batch" + std::to_string(i % 20), "track" + std::to_string(i) + ".mp3",
                                  "Artist " + std::to_string(i % 40), "Album é" + std::to_string(i % 200 / 40)});
    return files;
}

void Populate(const fs::path& root, const std::vector<BenchFile>& files)
{
    for (const BenchFile& f : files)
    {
        fs::create_directories(root / f.folder);
        std::ofstream(root / f.folder / f.name) << "not really music\n";
    }
    fs::create_directories(root / "sorted");
}

// Wall-clock and CPU seconds of one run; the CPU figure is the steadier one on a busy machine.
struct Timing
{
    double wall = 1e30;
    double cpu = 1e30;

    void KeepBest(const Timing& t)
    {
        wall = std::min(wall, t.wall);
        cpu = std::min(cpu, t.cpu);
    }
};

double CpuSeconds()
{
    struct timespec now;
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

Timing Measure(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = CpuSeconds();
    work();
    return Timing{std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                  CpuSeconds() - cpuStart};
}

long failures = 0;

void BareLoop(const fs::path& root, const std::vector<BenchFile>& files)
{
    for (const BenchFile& f : files)
    {
        const std::string artist = (root / "sorted" / f.artist).string();
        const std::string album = artist + "/" + f.album;
        ::mkdir(artist.c_str(), 0777);
        ::mkdir(album.c_str(), 0777);
        failures += ::rename((root / f.folder / f.name).c_str(), (album + "/" + f.name).c_str()) == 0 ? 0 : 1;
    }
}

// The rows as the worker gets them: copied from the list when the operation starts.
std::vector<OrganizeRow> Rows(const fs::path& root, const std::vector<BenchFile>& files)
{
    std::vector<OrganizeRow> rows;
    rows.reserve(files.size());
    for (const BenchFile& f : files)
        rows.push_back(OrganizeRow{wxString::FromUTF8(f.name), wxString::FromUTF8(f.artist),
                                   wxString::FromUTF8(f.album), wxS("2001"), wxS("Rock"),
                                   wxString::FromUTF8((root / f.folder).string())});
    return rows;
}

void Executor(const fs::path& root, const std::vector<OrganizeRow>& rows, bool removeEmptyFolders)
{
    const OrganizePlan plan = BuildOrganizePlan(rows, wxS("%1/%2"), wxString::FromUTF8((root / "sorted").string()),
                                                OrganizeMode::Move, wxS("_"));
    int lastPercent = -1;
    const std::atomic<bool> stop{false};
    const OrganizeOutcome outcome =
        RunOrganizePlan(plan, removeEmptyFolders, OrganizeObserver{[&](int p) { lastPercent = p; }, {}}, stop);
    failures += outcome.errorCount + (lastPercent == 100 ? 0 : 1);
}

}  // namespace

int main(int argc, char** argv)
{
    wxInitializer wx;
    const long count = argc > 1 ? std::atol(argv[1]) : 2000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
    if (count <= 0 || rounds <= 0)
    {
        std::fprintf(stderr, "usage: organize_bench [COUNT [ROUNDS]]\n");
        return 2;
    }
    const fs::path scratch = fs::temp_directory_path() / ("kestrel-organize-bench-" + std::to_string(::getpid()));
    const std::vector<BenchFile> files = Library(count);

    Timing bare, executor, executorKeep;
    const std::function<void(const fs::path&)> sides[3] = {
        [&](const fs::path& root) { bare.KeepBest(Measure([&] { BareLoop(root, files); })); },
        [&](const fs::path& root) {
            const std::vector<OrganizeRow> rows = Rows(root, files);
            executor.KeepBest(Measure([&] { Executor(root, rows, true); }));
        },
        [&](const fs::path& root) {
            const std::vector<OrganizeRow> rows = Rows(root, files);
            executorKeep.KeepBest(Measure([&] { Executor(root, rows, false); }));
        }};
    for (int r = 0; r < rounds; ++r)
    {
        // Each side in turn goes first, and starts with the disk idle, so that neither the
        // writeback of the freshly made files nor the order favours one side.
        for (int i = 0; i < 3; ++i)
        {
            const int side = (r + i) % 3;
            const fs::path root = scratch / std::to_string(side);
            Populate(root, files);
            ::sync();
            sides[side](root);
        }
        fs::remove_all(scratch);
    }

    std::printf("files %ld moved with \"%%1/%%2\" on one file system, best of %d rounds (wall / CPU seconds)\n", count,
                rounds);
    std::printf("bare mkdir+rename loop                   %7.3f / %7.3f  (baseline)\n", bare.wall, bare.cpu);
    std::printf("organize plan + executor, same work      %7.3f / %7.3f  ratio %.2f / %.2f  (target <= 1.50)\n",
                executorKeep.wall, executorKeep.cpu, executorKeep.wall / bare.wall, executorKeep.cpu / bare.cpu);
    std::printf("  with emptied folders removed (default) %7.3f / %7.3f  ratio %.2f / %.2f\n", executor.wall,
                executor.cpu, executor.wall / bare.wall, executor.cpu / bare.cpu);
    if (failures > 0)
        std::printf("failed moves: %ld\n", failures);
    return failures > 0 ? 1 : 0;
}
