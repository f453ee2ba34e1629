// The checks a save makes by our own reading of a file, not TagLib's: a tag TagLib did not
// read whole is not rewritten, the fields read back must be the ones meant, the audio must
// keep its bytes, and a file whose structure declares what it does not have is not saved.

#include <memory>
#include <optional>

#include <fcntl.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>

#include <gtest/gtest.h>

#include "audio_payload.h"
#include "core/tags/container_layout.h"
#include "core/tags/music_file.h"
#include "core/tags/safe_save.h"
#include "tags_test_support.h"

using namespace tagtest;

namespace
{
// The three reasons are compared whole with the text SaveError gives, so any change to that
// wording in the saving code must be made here too.
const char* const unreadable = "This file holds tag data Kestrel cannot read; saving would lose it.";
const char* const damaged =
    "This file's structure declares sizes past its end or parts it does not have; saving it could damage it.";
const char* const notWrittenBack =
    "This file holds tag data Kestrel cannot write back as it was; saving would lose it. The file was left as it was.";

// Sets the title and saves; the reason of a refusal ("" when saved).
std::string SaveTitleRefusal(const std::string& path, int version)
{
    // The version goes straight to OpenFormat: the MP3 cases pass 1, other formats pass 0, and the
    // test of the ID3v1 save passes 0 on an MP3.
    std::unique_ptr<MusicFormat> format = MusicFile(Wx(path)).OpenFormat(version);
    format->SetTitle(wxS("New title"));
    // An empty string means the save went through; a refusal gives SaveError's text in UTF-8, to
    // compare with the plain constants above.
    return format->Save() ? std::string() : Utf8(format->SaveError());
}

ContainerLayout LayoutOf(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY);
    // The kind of container comes from the lower-cased extension, not from the bytes, so each
    // fixture's extension must match its real format.
    const ContainerLayout layout = ReadContainerLayout(KindOfExtension(LowerExtension(Wx(path))), FileBytes(fd));
    close(fd);
    return layout;
}

// The audio bytes of a file by its layout.
std::string AudioByLayout(const std::string& path)
{
    const std::string bytes = ReadFile(path);
    std::string audio;
    // Ranges are half-open and joined in order; for example, a range from 10 to 110 adds bytes 10
    // through 109.
    for (const ByteRange& range : LayoutOf(path).audio)
        audio += bytes.substr(range.begin, range.end - range.begin);
    return audio;
}

// A save that writes its tag with TagLib into the copy it is given, then spoils it as
// `spoil` says: what a fault in TagLib could do, which the save must catch by itself.
class SpoilingWriter : public TagWriter
{
public:
    // fn_str gives the narrow path that TagLib's constructor takes; it is kept so the spoil can
    // open the same file again.
    SpoilingWriter(const wxString& file, std::function<void(const std::string&)> spoil)
        : m_file(file.fn_str().data()), m_spoil(std::move(spoil))
    {
    }
    // No same-size overwrite is offered, only Write.
    std::optional<TagOverwrite> SameSizeWrite() override { return std::nullopt; }
    bool Write() override
    {
        bool saved = false;
        {
            // The inner scope destroys the TagLib file before the spoil runs, so the spoil edits
            // the bytes as saved, not bytes TagLib could still write over.
            TagLib::MPEG::File file(m_file.c_str(), false);
            file.ID3v2Tag(true)->setTitle("Spoiled");
            // StripNone leaves any other tag in the file in place; only the ID3v2 tag is written.
            saved = file.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripNone);
        }
        // The spoil runs even if TagLib's save failed, and Write still reports TagLib's own
        // result, so only the rewrite's own checks can catch the damage.
        m_spoil(m_file);
        return saved;
    }
    // Check accepts everything, so any refusal must come from RewriteFileSafely's own comparisons.
    bool Check(const wxString&, wxString&) override { return true; }
    // The rewrite is told a fixed tag size of 100 bytes, whatever TagLib wrote.
    uint64_t TagBytes() const override { return 100; }

private:
    std::string m_file;
    std::function<void(const std::string&)> m_spoil;
};

std::string RewriteWithSpoiler(const std::string& path, std::function<void(const std::string&)> spoil)
{
    TagRewrite rewrite;
    // spoil is captured by reference, so this lambda must not outlive this call.
    rewrite.open = [&](const wxString& file, const ContainerLayout&, wxString&) -> std::unique_ptr<TagWriter> {
        return std::make_unique<SpoilingWriter>(file, spoil);
    };
    wxString error;
    std::unique_ptr<TagWriter> checked;
    // checked is passed because the call takes it; the test looks only at the result and the error
    // text.
    return RewriteFileSafely(Wx(path), rewrite, error, checked) ? std::string() : Utf8(error);
}
}  // namespace

TEST(SaveChecks, FilesTheSaveCannotHandleWholeAreRefusedAndLeftAsTheyWere)
{
    // Each case gives the fixture, the version passed to OpenFormat and the exact reason expected.
    const struct
    {
        const char* fixture;
        int version;
        const char* reason;
    } cases[] = {
        // Tag data TagLib reads blank or not at all.
        {"latin1-comment.flac", 0, unreadable},
        {"latin1-comment.ogg", 0, unreadable},
        {"bad-text.mp3", 1, unreadable},
        {"zero-size-frame.mp3", 1, unreadable},
        {"undata-item.m4a", 0, unreadable},
        // Read, but not written back as it was: the day and month of a 2.2 date.
        {"id3v22-date.mp3", 1, notWrittenBack},
        // Containers that declare what they do not have.
        {"footer-flag.mp3", 1, damaged},
        {"free-past-end.m4a", 0, damaged},
        {"ape-past-end.mp3", 1, damaged},
        {"cut-page.ogg", 0, damaged},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.fixture);
        // A fresh scratch folder for each case keeps leftovers of one case out of the next case's
        // folder check.
        ScratchDir dir;
        const std::string path = dir / c.fixture;
        const std::string original = CopyFixture(c.fixture, path);
        EXPECT_EQ(SaveTitleRefusal(path, c.version), c.reason);
        EXPECT_TRUE(SameBytes(ReadFile(path), original));
        // The folder must hold only the fixture, so a refused save must leave no working copy
        // beside it.
        EXPECT_EQ(FolderNames(dir.Path()), std::vector<std::string>{c.fixture});
    }
}

TEST(SaveChecks, AnId3v1SaveGoesAheadBesideAnId3v2TagItCannotRead)
{
    ScratchDir dir;
    const std::string path = dir / "song.mp3";
    const std::string original = CopyFixture("zero-size-frame.mp3", path);
    // The check below compares only the first original.size() bytes, so the new ID3v1 tag may only
    // be added past the old end of the file.
    EXPECT_EQ(SaveTitleRefusal(path, 0), "");
    const std::string now = ReadFile(path);
    EXPECT_TRUE(SameBytes(now.substr(0, original.size()), original)) << "the ID3v2 tag and the audio untouched";
    EXPECT_EQ(Utf8(MusicFile(Wx(path)).OpenFormat(0)->GetTitle()), "New title");
}

TEST(SaveChecks, TheAudioIsComparedByItsOwnBytesWhateverTheTagLibraryWrote)
{
    const struct
    {
        const char* what;
        std::function<void(const std::string&)> spoil;
        const char* reason;
    } cases[] = {
        {"one bit of the audio flipped",
         [](const std::string& file) {
             std::string bytes = ReadFile(file);
             // This flips the lowest bit of the byte 300 from the end; the size stays the same, so
             // only a comparison of the bytes themselves finds it.
             bytes[bytes.size() - 300] ^= 1;
             WriteFile(file, bytes);
         },
         "Saving the tag would have changed the audio; the file was left as it was."},
        {"the first ten bytes of audio gone",
         [](const std::string& file) {
             std::string bytes = ReadFile(file);
             const std::string audio = Mp3Audio(bytes);
             // bytes.size() - audio.size() is where the audio starts; for a 5,000-byte file with
             // 4,000 bytes of audio, bytes 1,000 to 1,009 go.
             bytes.erase(bytes.size() - audio.size(), 10);
             WriteFile(file, bytes);
         },
         "Saving the tag would have changed the audio; the file was left as it was."},
        {"4 MB of padding in the tag",
         [](const std::string& file) {
             const std::string bytes = ReadFile(file);
             const std::string audio = Mp3Audio(bytes);
             std::string tag = bytes.substr(0, bytes.size() - audio.size());
             // The ID3v2 size leaves out the 10-byte header and adds 4 MiB; it is stored in bytes
             // 6 to 9 with seven bits in each. For a 106-byte tag the size is 4,194,400, stored as
             // 2, 0, 0, 96.
             const size_t size = tag.size() - 10 + (4u << 20);
             tag[6] = char((size >> 21) & 0x7f);
             tag[7] = char((size >> 14) & 0x7f);
             tag[8] = char((size >> 7) & 0x7f);
             tag[9] = char(size & 0x7f);
             // The zeros sit between the old tag and the unchanged audio, so only the growth of
             // the file can trip a check.
             WriteFile(file, tag + std::string(4u << 20, '\0') + audio);
         },
         "Saving the tag would have grown the file far beyond the tag; the file was left as it was."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each spoil runs with and without a second name linked to the file; either way the
        // original bytes must remain.
        for (bool hardLinked : {false, true})
        {
            ScratchDir dir;
            const std::string path = dir / "song.mp3";
            const std::string original = CopyFixture("id3v2.mp3", path);
            if (hardLinked)
            {
                ASSERT_EQ(link(path.c_str(), (dir / "link.mp3").c_str()), 0);
            }
            EXPECT_EQ(RewriteWithSpoiler(path, c.spoil), c.reason);
            EXPECT_TRUE(SameBytes(ReadFile(path), original));
        }
    }
    ScratchDir dir;
    const std::string path = dir / "song.mp3";
    CopyFixture("id3v2.mp3", path);
    // With an empty spoil the rewrite goes through, so the refusals above come from the spoils and
    // not from the writer's fixed answers.
    EXPECT_EQ(RewriteWithSpoiler(path, [](const std::string&) {}), "") << "an unspoiled rewrite goes through";
}

TEST(ContainerLayout, FindsTheSameAudioAsTheTestsOwnReading)
{
    // AudioPayload reads each fixture on its own; the layout's ranges must cut out the same bytes,
    // and Problem is printed if the layout is not Sound.
    for (const char* fixture : {"notag.mp3", "id3v1.mp3", "id3v1v2.mp3", "picture.mp3", "id3v22.mp3", "id3v23.mp3",
                                "id3v24.mp3", "tone.flac", "beyond-bmp.flac", "tone.m4a", "beyond-bmp.m4a"})
    {
        SCOPED_TRACE(fixture);
        const std::string path = FixturePath(fixture);
        const ContainerLayout layout = LayoutOf(path);
        EXPECT_TRUE(layout.Sound()) << Utf8(layout.Problem());
        EXPECT_TRUE(SameBytes(AudioByLayout(path), AudioPayload(fixture, ReadFile(path))));
    }
    // The Ogg fixtures are not compared by bytes; their layout must count six comment fields and
    // no bad pages.
    for (const char* fixture : {"tone.ogg", "beyond-bmp.ogg"})
    {
        const ContainerLayout layout = LayoutOf(FixturePath(fixture));
        EXPECT_TRUE(layout.Sound()) << fixture;
        EXPECT_EQ(layout.commentFields, 6) << fixture;
        EXPECT_EQ(layout.badPages, 0) << fixture;
    }
}
