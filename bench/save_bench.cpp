// What saving three fields of an MP3's ID3v2 tag costs through the tag layer, against
// TagLib's own in-place save of the same fields in the same run. Two sets of COUNT copies of
// the MP3 fixture with both tags are made, and each file first gets a realistic ID3v2 tag
// saved by TagLib with its default padding (not timed). Then, ROUNDS times:
//
//   (a) bare TagLib on the first set: MPEG::File, three setters, save in place (baseline);
//   (b) the tag editor's path on the second set: MusicFile::OpenFormat(1), three setters,
//       MusicFormat::Save (which re-reads the file so that the getters show what is stored);
//   (c) the copy path forced on the second set: the same open, change, save and check, but
//       through RewriteFileSafely without offering an overwrite, so the file is copied,
//       saved, checked, flushed and renamed.
//
// (a) and (b) alternate file by file, so that both see the same load from whatever else runs
// on the machine; (c), whose flushes would slow its neighbours, runs on its own. The new
// values have the lengths of the initial ones, so the tag fits its old bytes and (b) can
// overwrite it in place. The best round of each counts.
//
//   save_bench [COUNT [ROUNDS]]     defaults: 1000 files, 5 rounds
//
// The copies live in a scratch folder under $TMPDIR (or /tmp), removed at the end.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>

#include <wx/init.h>

#include "core/tags/music_file.h"
#include "core/tags/safe_save.h"

namespace fs = std::filesystem;

namespace
{
struct Fields
{
    std::string title;
    std::string artist;
    std::string album;
};

// Realistic texts of a fixed length for every number below 1000.
Fields FieldsFor(int number)
{
    char digits[8];
    std::snprintf(digits, sizeof digits, "%03d", number % 1000);
    return {std::string("Interlude in Blue, take ") + digits, std::string("The Night Orchestra ") + digits,
            std::string("Live at the Harbour Hall ") + digits};
}

TagLib::String Text(const std::string& utf8)
{
    return TagLib::String(utf8, TagLib::String::UTF8);
}

void SetThree(TagLib::Tag& tag, const Fields& fields)
{
    tag.setTitle(Text(fields.title));
    tag.setArtist(Text(fields.artist));
    tag.setAlbum(Text(fields.album));
}

bool SaveId3v2(TagLib::MPEG::File& file)
{
    return file.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripNone, TagLib::ID3v2::v4,
                     TagLib::File::DoNotDuplicate);
}

std::vector<std::string> MakeSet(const fs::path& folder, long count)
{
    // The fixtures sit beside this source file's folder.
    const fs::path fixture = fs::path(__FILE__).parent_path().parent_path() / "tests" / "fixtures" / "id3v1v2.mp3";
    fs::create_directory(folder);
    std::vector<std::string> paths;
    for (long i = 0; i < count; ++i)
    {
        const fs::path path = folder / ("song" + std::to_string(i) + ".mp3");
        fs::copy_file(fixture, path);
        TagLib::MPEG::File file(path.c_str(), false);
        TagLib::ID3v2::Tag& tag = *file.ID3v2Tag(true);
        SetThree(tag, FieldsFor(999));
        tag.setGenre("Jazz");
        tag.setYear(1987);
        tag.setTrack(7);
        tag.setComment("Recorded in one take");
        SaveId3v2(file);
        paths.push_back(path.string());
    }
    return paths;
}

bool BareTagLib(const std::string& path, const Fields& fields)
{
    TagLib::MPEG::File file(path.c_str(), true, TagLib::AudioProperties::Average);
    SetThree(*file.ID3v2Tag(true), fields);
    return SaveId3v2(file);
}

struct WxFields
{
    wxString title;
    wxString artist;
    wxString album;
};

bool TagEditorPath(const wxString& path, const WxFields& fields)
{
    std::unique_ptr<MusicFormat> format = MusicFile(path).OpenFormat(1);
    format->SetTitle(fields.title);
    format->SetArtist(fields.artist);
    format->SetAlbum(fields.album);
    return format->Save();
}

using Clock = std::chrono::steady_clock;

// Saves file i of both sets, (a) then (b) or the other way round, and adds each one's time.
long BareAndEditorSideBySide(const std::vector<std::string>& bareSet, const std::vector<std::string>& ourSet, int round,
                             double& bareSeconds, double& editorSeconds)
{
    const Fields bareFields = FieldsFor(2 * round);
    const Fields ours = FieldsFor(2 * round + 1);
    const WxFields editorFields = {wxString::FromUTF8(ours.title), wxString::FromUTF8(ours.artist),
                                   wxString::FromUTF8(ours.album)};
    std::vector<wxString> editorPaths;
    for (const std::string& path : ourSet)
        editorPaths.push_back(wxString::FromUTF8(path));
    long failures = 0;
    bareSeconds = 0;
    editorSeconds = 0;
    for (size_t i = 0; i < bareSet.size(); ++i)
    {
        const auto timeBare = [&] {
            const auto start = Clock::now();
            failures += BareTagLib(bareSet[i], bareFields) ? 0 : 1;
            bareSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        };
        const auto timeEditor = [&] {
            const auto start = Clock::now();
            failures += TagEditorPath(editorPaths[i], editorFields) ? 0 : 1;
            editorSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        };
        if (i % 2 == 0)
        {
            timeBare();
            timeEditor();
        }
        else
        {
            timeEditor();
            timeBare();
        }
    }
    return failures;
}

// What the audio check of a save compares.
struct Audio
{
    int lengthMs = -1;
    long firstFrame = -1;
    long lastFrame = -1;

    bool operator==(const Audio& other) const
    {
        return lengthMs == other.lengthMs && firstFrame == other.firstFrame && lastFrame == other.lastFrame;
    }
};

Audio AudioOf(TagLib::MPEG::File& file)
{
    Audio audio;
    if (file.audioProperties())
        audio.lengthMs = file.audioProperties()->lengthInMilliseconds();
    audio.firstFrame = file.firstFrameOffset();
    audio.lastFrame = file.lastFrameOffset();
    return audio;
}

// The TagLib calls of MusicFormat::Save's writer, with no overwrite offered: the copy (or
// the file) opened, changed and saved, then opened again and checked.
class ThreeFieldWriter : public TagWriter
{
public:
    ThreeFieldWriter(const wxString& file, const Fields& fields, const Audio& before)
        : m_file(file.fn_str().data(), true, TagLib::AudioProperties::Average), m_fields(fields), m_before(before)
    {
        SetThree(*m_file.ID3v2Tag(true), m_fields);
    }
    std::optional<TagOverwrite> SameSizeWrite() override { return std::nullopt; }
    bool Write() override { return SaveId3v2(m_file); }
    bool Check(const wxString& written, wxString&) override
    {
        TagLib::MPEG::File file(written.fn_str().data(), true, TagLib::AudioProperties::Average);
        return file.isValid() && file.hasID3v2Tag() && AudioOf(file) == m_before;
    }
    uint64_t TagBytes() const override { return 1024; }

private:
    TagLib::MPEG::File m_file;
    const Fields& m_fields;
    Audio m_before;
};

// The sequence of TagLib calls MusicFormat::Save makes when it copies: the file opened as
// the editor opens it, the copy opened, changed and saved, the copy opened again and checked,
// and the result read back.
long CopyPath(const std::vector<std::string>& paths, const Fields& fields, double& seconds)
{
    const auto start = Clock::now();
    long failures = 0;
    for (const std::string& path : paths)
    {
        Audio before;
        {
            TagLib::MPEG::File original(path.c_str(), true, TagLib::AudioProperties::Average);
            SetThree(*original.ID3v2Tag(true), fields);
            before = AudioOf(original);
        }
        TagRewrite rewrite;
        rewrite.open = [&](const wxString& file, const ContainerLayout&, wxString&) -> std::unique_ptr<TagWriter> {
            return std::make_unique<ThreeFieldWriter>(file, fields, before);
        };
        wxString error;
        std::unique_ptr<TagWriter> checked;
        const bool saved = RewriteFileSafely(wxString::FromUTF8(path), rewrite, error, checked);
        TagLib::MPEG::File reread(path.c_str(), true, TagLib::AudioProperties::Average);
        failures += saved && reread.ID3v2Tag()->title() == Text(fields.title) ? 0 : 1;
    }
    seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return failures;
}

std::vector<ino_t> Inodes(const std::vector<std::string>& paths)
{
    std::vector<ino_t> inodes;
    for (const std::string& path : paths)
    {
        struct stat info;
        inodes.push_back(stat(path.c_str(), &info) == 0 ? info.st_ino : 0);
    }
    return inodes;
}

long CountSame(const std::vector<ino_t>& a, const std::vector<ino_t>& b)
{
    long same = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        same += a[i] == b[i] ? 1 : 0;
    return same;
}

void PrintLine(const char* label, double seconds, long count, double baseline)
{
    std::printf("%-44s %8.3f s  %7.1f us/file  ratio %5.2f x (a)\n", label, seconds, seconds * 1e6 / double(count),
                seconds / baseline);
}
}  // namespace

int main(int argc, char** argv)
{
    wxInitializer initializer;
    const long count = argc > 1 ? std::atol(argv[1]) : 1000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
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
    const std::vector<std::string> bareSet = MakeSet(folder / "bare", count);
    const std::vector<std::string> ourSet = MakeSet(folder / "kestrel", count);

    double bareBest = 1e30;
    double editorBest = 1e30;
    double copyBest = 1e30;
    long failures = 0;
    long keptInode = 0;
    for (int round = 0; round < rounds; ++round)
    {
        const std::vector<ino_t> before = Inodes(ourSet);
        double bare = 0;
        double editor = 0;
        failures += BareAndEditorSideBySide(bareSet, ourSet, round, bare, editor);
        keptInode += CountSame(before, Inodes(ourSet));
        double copy = 0;
        failures += CopyPath(ourSet, FieldsFor(500 + round), copy);
        bareBest = std::min(bareBest, bare);
        editorBest = std::min(editorBest, editor);
        copyBest = std::min(copyBest, copy);
    }
    fs::remove_all(folder);

    std::printf("files: %ld per set, rounds: %d (best round counts), scratch folder %s\n", count, rounds,
                pattern.c_str());
    PrintLine("(a) bare TagLib save in place", bareBest, count, bareBest);
    PrintLine("(b) tag editor path (OpenFormat, Save)", editorBest, count, bareBest);
    PrintLine("(c) copy path forced (RewriteFileSafely)", copyBest, count, bareBest);
    std::printf("(b) saves that kept the file in place: %ld of %ld\n", keptInode, count * rounds);
    if (failures > 0)
    {
        std::printf("saves that failed: %ld\n", failures);
        return 1;
    }
    return 0;
}
