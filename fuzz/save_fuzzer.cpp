// libFuzzer target for the reader of music containers and the checks of a save. The first
// byte of an input picks the kind of file (and, for MP3, the tag), the rest is the file.
// For every input:
//   - our container reader must give an answer (it may call the file damaged);
//   - a file it finds sound must read as holding its own audio;
//   - a title saved into it through the one save path must either be refused, leaving the
//     file byte for byte as it was, or land, leaving its audio byte for byte as it was
//     (by our reader's bounds) and reading back as saved.
// Anything else aborts, and libFuzzer keeps the input.

#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/init.h>

#include "core/tags/container_layout.h"
#include "core/tags/music_file.h"

namespace
{
struct Kind
{
    MusicKind kind;
    const char* extension;
    int tagVersion;
};

const Kind kinds[] = {
    {MusicKind::Mp3, ".mp3", 0}, {MusicKind::Mp3, ".mp3", 1}, {MusicKind::Flac, ".flac", 0},
    {MusicKind::Ogg, ".ogg", 0}, {MusicKind::Mp4, ".m4a", 0},
};

std::string& Scratch()
{
    static std::string folder;
    return folder;
}

std::string ReadWhole(const std::string& path)
{
    std::string bytes;
    if (FILE* f = std::fopen(path.c_str(), "rb"))
    {
        char buffer[65536];
        for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
            bytes.append(buffer, got);
        std::fclose(f);
    }
    return bytes;
}

void Require(bool holds, const char* what)
{
    if (!holds)
    {
        std::fprintf(stderr, "save fuzzer: %s\n", what);
        std::abort();
    }
}

ContainerLayout LayoutOf(const Kind& kind, const std::string& bytes)
{
    const MemoryBytes source(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    return ReadContainerLayout(kind.kind, source);
}

bool SameAudio(const ContainerLayout& a, const std::string& aBytes, const ContainerLayout& b, const std::string& bBytes)
{
    const MemoryBytes left(reinterpret_cast<const uint8_t*>(aBytes.data()), aBytes.size());
    const MemoryBytes right(reinterpret_cast<const uint8_t*>(bBytes.data()), bBytes.size());
    return SameAudio(a, left, b, right);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static wxInitializer initializer;
    // Saves write their copies beside the file and their journals in the state folder: both
    // in memory, where the flushes cost nothing.
    char folder[] = "/dev/shm/kestrel-fuzz-XXXXXX";
    char fallback[] = "/tmp/kestrel-fuzz-XXXXXX";
    const char* made = mkdtemp(folder);
    Scratch() = made ? made : mkdtemp(fallback);
    setenv("XDG_STATE_HOME", Scratch().c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const Kind& kind = kinds[data[0] % (sizeof kinds / sizeof kinds[0])];
    const std::string before(reinterpret_cast<const char*>(data) + 1, size - 1);
    const ContainerLayout layout = LayoutOf(kind, before);
    if (layout.Sound())
        Require(SameAudio(layout, before, layout, before), "a sound file differs from itself");
    // TagLib itself is not safe on every input (it recurses without bound on nested atoms);
    // the save never lets it write into a file the reader calls damaged, so only the others
    // go on to the save.
    if (layout.fault == LayoutFault::Damaged || layout.fault == LayoutFault::Unknown)
        return 0;

    const std::string path = Scratch() + "/song" + kind.extension;
    {
        FILE* file = std::fopen(path.c_str(), "wb");
        Require(file && std::fwrite(before.data(), 1, before.size(), file) == before.size() && std::fclose(file) == 0,
                "cannot write the scratch file");
    }
    bool saved = false;
    {
        const std::unique_ptr<MusicFormat> format = MusicFile(wxString::FromUTF8(path)).OpenFormat(kind.tagVersion);
        format->SetTitle(wxS("Fuzzed title"));
        saved = format->Save();
        Require(saved || !format->SaveError().empty(), "a refused save gave no reason");
    }
    const std::string after = ReadWhole(path);
    if (!saved)
    {
        Require(after == before, "a refused save changed the file");
    }
    else
    {
        const ContainerLayout written = LayoutOf(kind, after);
        Require(written.fault != LayoutFault::Damaged && written.fault != LayoutFault::Unknown,
                "a save left a damaged file");
        Require(SameAudio(layout, before, written, after), "a save changed the audio");
        Require(MusicFile(wxString::FromUTF8(path)).OpenFormat(kind.tagVersion)->GetTitle() == wxS("Fuzzed title"),
                "a saved title does not read back");
    }
    unlink(path.c_str());
    return 0;
}
