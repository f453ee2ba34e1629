// File names that are not UTF-8 (a Latin-1 name from an old disk, a name cut inside a
// character) are listed under the names they have, and can be tagged, filed and renamed.

#include <gtest/gtest.h>

#include "core/app/file_name_encoding.h"
#include "core/list/dir_walk.h"
#include "core/list/row_builder.h"
#include "core/ops/rename_plan.h"
#include "core/tags/music_file.h"
#include "tags_test_support.h"

using namespace tagtest;

namespace
{
const std::string latin1Name = "Caf\xe9.mp3";
const std::string cutName = "Cut \xe2\x99.flac";

std::string TitleAt(const std::string& path, int version)
{
    return Utf8(MusicFile(wxString(path.c_str(), *wxConvFileName)).OpenFormat(version)->GetTitle());
}

bool Exists(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}
}  // namespace

TEST(FileNamesThatAreNotUtf8, AreListedUnderTheNamesTheyHave)
{
    ScratchDir dir;
    CopyFixture("id3v1v2.mp3", dir / latin1Name);
    CopyFixture("tone.flac", dir / cutName);

    const std::vector<wxString> found = CollectMusicFiles(Wx(dir.Path()), true);
    ASSERT_EQ(found.size(), 2u);
    for (const wxString& path : found)
        EXPECT_TRUE(Exists(std::string(path.fn_str().data()))) << "the name found opens the file";

    const CliRun list = RunCli({"list", dir.Path()});
    ASSERT_EQ(list.status, 0) << list.err;
    EXPECT_NE(list.out.find("MP3 ID3 V2\t" + latin1Name + "\tZoë's Song\t"), std::string::npos) << list.out;
    EXPECT_NE(list.out.find("Flac\t" + cutName + "\tFlac Title\t"), std::string::npos) << list.out;
}

TEST(FileNamesThatAreNotUtf8, CanBeTaggedFiledAndRenamed)
{
    ScratchDir dir;
    mkdir((dir / "in").c_str(), 0755);
    mkdir((dir / "out").c_str(), 0755);
    const std::string mp3 = dir / ("in/" + latin1Name);
    const std::string flac = dir / ("in/" + cutName);
    CopyFixture("id3v1v2.mp3", mp3);
    CopyFixture("tone.flac", flac);

    const CliRun set = RunCli({"set", "--title", "New Title", flac});
    ASSERT_EQ(set.status, 0) << set.out << set.err;
    EXPECT_EQ(set.out.rfind("saved\t" + flac + "\tNew Title\t", 0), 0u) << set.out;
    EXPECT_EQ(TitleAt(flac, 0), "New Title");

    const CliRun organize = RunCli({"organize", "--copy", "%1", dir / "out", mp3});
    ASSERT_EQ(organize.status, 0) << organize.out << organize.err;
    EXPECT_TRUE(Exists(dir / "out/Kestrel Ensemble/" + latin1Name)) << organize.out;

    std::vector<RowCells> rows;
    ReadFileRows(wxString(flac.c_str(), *wxConvFileName),
                 [&](MusicPage, const RowCells& cells) { rows.push_back(cells); });
    RenameSettings settings;
    settings.pattern = wxS("%1 renamed");
    settings.trackFormat = wxS("00");
    settings.replacement = wxS("_");
    const std::vector<RenameEntry> plan = PlanRenames(rows, settings);
    const std::vector<RenameOutcome> renamed = ApplyRenames(plan, {true});
    ASSERT_EQ(renamed.size(), 1u);
    EXPECT_TRUE(renamed[0].result.ok) << Utf8(renamed[0].result.message);
    EXPECT_TRUE(Exists(dir / "in/New Title renamed.flac"));
    EXPECT_FALSE(Exists(flac));
}

// The one-pass encoding of a path for system calls gives the converter's bytes, whatever
// the name holds, and refuses what the converter refuses.
TEST(FileNamesThatAreNotUtf8, AreTurnedBackIntoTheirBytesForSystemCalls)
{
    const std::string names[] = {"/music/plain.mp3",
                                 "/music/Zo\xc3\xab/\xd0\xbd\xd0\xbe\xd1\x87\xd1\x8c.mp3",
                                 "/music/\xf0\x9f\x8e\xb5.ogg",
                                 "/music/" + latin1Name,
                                 "/music/" + cutName,
                                 "/\xff\x80\xc3/x"};
    for (const std::string& name : names)
    {
        const wxString path(name.c_str(), LosslessFileNameConv());
        ASSERT_FALSE(path.empty()) << name;
        std::string bytes = "kept:";
        EXPECT_TRUE(AppendFileSystemName(bytes, path)) << name;
        EXPECT_EQ(bytes, "kept:" + name);
    }
    // Typed rather than read from a folder: a character of the block that stands for bytes,
    // a lone surrogate, a value beyond Unicode. Whatever the converter makes of them, or its
    // refusal, is what comes out.
    for (const unsigned code : {0x100041u, 0x1000E9u, 0xD800u, 0x110000u})
    {
        const wxString typed = wxS("/music/") + wxString(wxUniChar(code)) + wxS(".mp3");
        const wxCharBuffer converted = typed.fn_str();
        std::string bytes = "kept";
        EXPECT_EQ(AppendFileSystemName(bytes, typed), converted.data() != nullptr) << code;
        EXPECT_EQ(bytes, "kept" + std::string(converted.data() ? converted.data() : "")) << code;
    }
}
