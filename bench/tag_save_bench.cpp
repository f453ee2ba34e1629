// What the tag editor's save costs. Saves three fields into COUNT MP3 files through Kestrel's
// save path (set, save through a checked copy, read back) and, on the same files in the same
// run, through two bare TagLib loops: the plain in-place save, and the same save made safe by
// hand (copy beside the file, save the copy, flush, rename over the original); and through
// the tag layer alone (open, set, Save), so that each layer's share shows. Each loop runs
// ROUNDS times with new values; the best round of each counts.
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

#include <fcntl.h>
#include <unistd.h>

#include <taglib/id3v1tag.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>

#include <wx/init.h>

#include "core/ops/tag_save.h"
#include "core/tags/music_file.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void SetThree(TagLib::Tag* tag, const std::string& round)
{
    tag->setTitle(TagLib::String("Title " + round, TagLib::String::UTF8));
    tag->setArtist(TagLib::String("Artist " + round, TagLib::String::UTF8));
    tag->setAlbum(TagLib::String("Album " + round, TagLib::String::UTF8));
}

bool SaveV2(TagLib::MPEG::File& file)
{
    return file.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripNone, TagLib::ID3v2::v4,
                     TagLib::File::DoNotDuplicate);
}

std::vector<std::string> MakeFiles(const fs::path& folder, long count, long sizeKb)
{
    // The templates sit beside this source file.
    const std::string audio = ReadAll((fs::path(__FILE__).parent_path() / "templates" / "template.mp3").string());
    if (audio.empty()) {
        std::fprintf(stderr, "tag_save_bench: cannot read the MP3 template\n");
        std::exit(2);
    }
    std::string bytes;
    while (bytes.size() < size_t(sizeKb) * 1024)
        bytes += audio;
    std::vector<std::string> paths;
    for (long i = 0; i < count; ++i) {
        const std::string path = (folder / ("song" + std::to_string(i) + ".mp3")).string();
        std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        TagLib::MPEG::File file(path.c_str(), false);
        SetThree(file.ID3v2Tag(true), "start");
        SetThree(file.ID3v1Tag(true), "start");
        file.save(TagLib::MPEG::File::AllTags, TagLib::File::StripNone, TagLib::ID3v2::v4,
                  TagLib::File::DoNotDuplicate);
        paths.push_back(path);
    }
    return paths;
}

double Seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

long failures = 0;

void BareInPlace(const std::vector<std::string>& paths, const std::string& round)
{
    for (const std::string& path : paths) {
        TagLib::MPEG::File file(path.c_str(), true, TagLib::AudioProperties::Average);
        SetThree(file.ID3v2Tag(true), round);
        failures += SaveV2(file) ? 0 : 1;
    }
}

void BareSafe(const std::vector<std::string>& paths, const std::string& round)
{
    for (const std::string& path : paths) {
        const std::string copy = path + ".new.mp3";
        fs::copy_file(path, copy, fs::copy_options::overwrite_existing);
        {
            TagLib::MPEG::File file(copy.c_str(), true, TagLib::AudioProperties::Average);
            SetThree(file.ID3v2Tag(true), round);
            failures += SaveV2(file) ? 0 : 1;
        }
        const int fd = ::open(copy.c_str(), O_RDONLY);
        ::fsync(fd);
        ::close(fd);
        fs::rename(copy, path);
    }
}

// The tag layer alone: open, set, Save, nothing read back; what the save path adds is the rest.
void TagLayer(const std::vector<wxString>& paths, const std::string& round)
{
    for (const wxString& path : paths) {
        const std::unique_ptr<MusicFormat> format = MusicFile(path).OpenFormat(1);
        format->SetTitle(wxString::FromUTF8("Title " + round));
        format->SetArtist(wxString::FromUTF8("Artist " + round));
        format->SetAlbum(wxString::FromUTF8("Album " + round));
        failures += format->Save() ? 0 : 1;
    }
}

void KestrelPath(const std::vector<wxString>& paths, const std::string& round)
{
    TagEdit edit;
    edit[TagField::Title] = wxString::FromUTF8("Title " + round);
    edit[TagField::Artist] = wxString::FromUTF8("Artist " + round);
    edit[TagField::Album] = wxString::FromUTF8("Album " + round);
    for (const TagWriteResult& result : SaveTagEdit(paths, 1, edit))
        failures += result.ok && result.values[TagField::Album] == edit[TagField::Album] ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    wxInitializer wx;
    const long count = argc > 1 ? std::atol(argv[1]) : 1000;
    const long sizeKb = argc > 2 ? std::atol(argv[2]) : 1024;
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 3;
    if (count <= 0 || sizeKb <= 0 || rounds <= 0) {
        std::fprintf(stderr, "usage: tag_save_bench [COUNT [SIZE_KB [ROUNDS]]]\n");
        return 2;
    }
    const fs::path folder = fs::temp_directory_path() / ("kestrel-tag-save-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::vector<std::string> paths = MakeFiles(folder, count, sizeKb);
    std::vector<wxString> wxPaths;
    for (const std::string& p : paths)
        wxPaths.push_back(wxString::FromUTF8(p));

    double best[4] = {1e30, 1e30, 1e30, 1e30};  // in place, safe by hand, tag layer, save path
    for (int r = 0; r < rounds; ++r) {
        // Each loop in turn goes first, and starts with the disk idle, so that neither the
        // writeback of the loop before nor the order favours one of them.
        for (int i = 0; i < 4; ++i) {
            const int loop = (r + i) % 4;
            const std::string values = std::to_string(r) + "." + std::to_string(loop);
            ::sync();
            const double seconds = Seconds([&] {
                switch (loop) {
                case 0: return BareInPlace(paths, values);
                case 1: return BareSafe(paths, values);
                case 2: return TagLayer(wxPaths, values);
                default: return KestrelPath(wxPaths, values);
                }
            });
            best[loop] = std::min(best[loop], seconds);
        }
    }
    const double inPlace = best[0], safeByHand = best[1], tagLayer = best[2], kestrel = best[3];
    fs::remove_all(folder);

    std::printf("files %ld of %ld KB, best of %d rounds, 3 fields into the ID3v2 tag\n", count, sizeKb, rounds);
    std::printf("bare TagLib, in-place save          %8.3f s  (baseline)\n", inPlace);
    std::printf("bare TagLib, copy+save+fsync+rename %8.3f s  ratio %.2f  (the cost of a safe save)\n", safeByHand,
                safeByHand / inPlace);
    std::printf("MusicFormat open+set+Save           %8.3f s  ratio %.2f  (the tag layer's safe save)\n", tagLayer,
                tagLayer / inPlace);
    std::printf("Kestrel save path (SaveTagEdit)     %8.3f s  ratio %.2f  (target <= 2.00)\n", kestrel,
                kestrel / inPlace);
    std::printf("save path against the tag layer alone        ratio %.2f\n", kestrel / tagLayer);
    if (failures > 0)
        std::printf("failed saves: %ld\n", failures);
    return failures > 0 ? 1 : 0;
}
