// kestrel-cli set, copy-tags and organize, run as a script would run them, on copies of the
// fixtures, with a settings file of their own.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dir.h>

#include "core/app/config.h"
#include "ops_test_support.h"
#include "support/cli_run.h"

namespace
{

// Converts to UTF-8 bytes so names can be compared with the CLI's output and used as map keys.
std::string Utf8(const wxString& s)
{
    return s.utf8_str().data();
}

// Every file below `folder` with its content: what a run may or may not have changed.
std::map<std::string, std::string> Snapshot(const wxString& folder)
{
    std::map<std::string, std::string> files;
    wxArrayString paths;
    // Keys are paths with the folder prefix cut off, so they start with "/", e.g. "/in/both.mp3";
    // hidden files are included, so any stray file a run leaves breaks equality.
    wxDir::GetAllFiles(folder, &paths, wxString(), wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
    for (const wxString& path : paths)
        files[Utf8(path.Mid(folder.length()))] = ReadBytes(path);
    return files;
}

// Every file and folder below `folder`, relative to it, sorted.
std::vector<std::string> Entries(const wxString& folder, const wxString& below = wxString())
{
    std::vector<std::string> entries;
    wxDir dir(folder + below);
    wxString name;
    // Each entry is the path relative to the top folder, starting with "/", so a folder "/Fine" is
    // listed and then recursed into as "/Fine/Ubergang".
    for (bool more = dir.GetFirst(&name, wxString(), wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); more;
         more = dir.GetNext(&name))
    {
        const wxString relative = below + wxS("/") + name;
        entries.push_back(Utf8(relative));
        if (wxDirExists(folder + relative))
        {
            const std::vector<std::string> inner = Entries(folder, relative);
            entries.insert(entries.end(), inner.begin(), inner.end());
        }
    }
    // Sorting after merging each folder's recursive entries puts the whole list in byte order,
    // which the expected lists rely on.
    std::sort(entries.begin(), entries.end());
    return entries;
}

// The CLI reads its settings from the private store the fixture sets up.
class Cli : public PrivateSettingsTest
{
protected:
    void SetUp() override
    {
        // The base SetUp runs first so the private settings store exists before any run reads it.
        PrivateSettingsTest::SetUp();
        m_in = m_scratch / wxS("in");
        m_out = m_scratch / wxS("out");
        // The output folder must exist beforehand; the bad-argument cases use a missing "nowhere"
        // folder for the opposite case.
        wxFileName::Mkdir(m_out, 0700, wxPATH_MKDIR_FULL);
        CopyFixture("id3v1v2.mp3", m_in + wxS("/both.mp3"));
        CopyFixture("id3v2.mp3", m_in + wxS("/v2only.mp3"));
        CopyFixture("tone.flac", m_in + wxS("/tone.flac"));
    }

    CliRun Run(const std::vector<wxString>& args, const char* stdoutPath = nullptr)
    {
        std::vector<std::string> utf8;
        for (const wxString& arg : args)
            utf8.push_back(Utf8(arg));
        // With no path given an empty string is passed, so stdout is captured into run.out rather
        // than written to a file.
        return RunCli(utf8, stdoutPath ? stdoutPath : std::string());
    }
    // Builds the path of a file in the input folder.
    wxString In(const wchar_t* name) const { return m_in + wxS("/") + name; }

    // Every file a test touches lives below this folder, which is what Snapshot compares.
    ScratchFolder m_scratch;
    wxString m_in;
    wxString m_out;
};

TEST_F(Cli, BadArgumentsChangeNothingAndExitTwo)
{
    // Each case is a usage error: a missing file or value, an unknown command, tag, option or
    // case, conflicting options, an empty pattern, a missing output folder, a file that is not
    // music, or a bad number.
    const std::vector<std::vector<wxString>> cases = {
        {wxS("set"), In(L"both.mp3")},
        {wxS("set"), wxS("--title"), wxS("x")},
        {wxS("set"), wxS("--tag"), wxS("v3"), wxS("--title"), wxS("x"), In(L"both.mp3")},
        {wxS("set"), wxS("--colour"), wxS("red"), In(L"both.mp3")},
        {wxS("set"), In(L"both.mp3"), wxS("--title")},
        {wxS("set"), wxS("--title=x"), wxS("-t"), In(L"both.mp3")},
        {wxS("copy-tags"), In(L"both.mp3")},
        {wxS("copy-tags"), wxS("v2-to-v1")},
        {wxS("copy-tags"), wxS("v2-to-v1"), wxS("--fields"), wxS("title,colour"), In(L"both.mp3")},
        {wxS("copy-tags"), wxS("v2-to-v1"), wxS("--case"), wxS("title"), In(L"both.mp3")},
        {wxS("organize"), wxS("%1"), m_out, In(L"both.mp3")},
        {wxS("organize"), wxS("--copy"), wxS("--move"), wxS("%1"), m_out, In(L"both.mp3")},
        {wxS("organize"), wxS("--move"), wxS("%1"), m_out},
        {wxS("organize"), wxS("--move"), wxS(""), m_out, In(L"both.mp3")},
        {wxS("organize"), wxS("--move"), wxS("%1"), m_scratch / wxS("nowhere"), In(L"both.mp3")},
        {wxS("organize"), wxS("--move"), wxS("%1"), m_out, In(L"both.mp3"), m_scratch / wxS("notes.txt")},
        {wxS("organize"), wxS("--move"), wxS("--dry-run=yes"), wxS("%1"), m_out, In(L"both.mp3")},
        {wxS("rename"), In(L"both.mp3")},
        {wxS("rename"), wxS(""), In(L"both.mp3")},
        {wxS("rename"), wxS("%1")},
        {wxS("rename"), wxS("--track-format"), wxS("0000"), wxS("%1"), In(L"both.mp3")},
        {wxS("rename"), wxS("%1"), In(L"both.mp3"), m_scratch / wxS("notes.txt")},
        {wxS("from-names"), In(L"both.mp3")},
        {wxS("from-names"), wxS("--title"), wxS("%1")},
        {wxS("from-names"), wxS("--title"), wxS("%1"), wxS("--tag"), wxS("v3"), In(L"both.mp3")},
        {wxS("number"), wxS("--start"), wxS("x"), In(L"both.mp3")},
        {wxS("number"), wxS("--start"), wxS("0"), In(L"both.mp3")},
        {wxS("number"), wxS("--tag"), wxS("all"), In(L"both.mp3")},
        {wxS("number")},
    };
    // Written before the snapshot so that the non-music file is part of what must stay unchanged.
    WriteBytes(m_scratch / wxS("notes.txt"), "not music");
    const auto before = Snapshot(m_scratch.Path());
    for (const std::vector<wxString>& args : cases)
    {
        std::string line;
        for (const wxString& a : args)
            line += " " + Utf8(a);
        const CliRun run = Run(args);
        // Usage errors exit with 2, print nothing on stdout and exactly one line on stderr.
        EXPECT_EQ(run.status, 2) << line;
        EXPECT_TRUE(run.out.empty()) << line;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << line << ": " << run.err;
    }
    // Comparing the whole scratch tree proves that none of the runs created, changed or removed
    // any file.
    EXPECT_EQ(Snapshot(m_scratch.Path()), before);
}

TEST_F(Cli, HelpOfEachCommand)
{
    // Each command's help must exit 0 and show its own usage line and an exit status section.
    for (const wxString command :
         {wxS("set"), wxS("copy-tags"), wxS("organize"), wxS("rename"), wxS("from-names"), wxS("number")})
    {
        const CliRun run = Run({command, wxS("--help")});
        EXPECT_EQ(run.status, 0);
        EXPECT_NE(run.out.find("Usage: kestrel-cli " + Utf8(command)), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("Exit status"), std::string::npos);
    }
}

TEST_F(Cli, EveryCommandReadsItsArgumentsAlike)
{
    // --help anywhere before "--" is answered, even after a bad option, and nothing is touched.
    const auto before = Snapshot(m_scratch.Path());
    for (const wxString command :
         {wxS("list"), wxS("set"), wxS("copy-tags"), wxS("organize"), wxS("rename"), wxS("from-names"), wxS("number")})
    {
        // "--bogus" comes before "--help" and a file lies between them, so help must win over both
        // the bad option and the work.
        const CliRun run = Run({command, wxS("--bogus"), In(L"both.mp3"), wxS("--help")});
        EXPECT_EQ(run.status, 0) << Utf8(command) << run.err;
        // rfind with position 0 checks that the output starts with the usage line.
        EXPECT_EQ(run.out.rfind("Usage: kestrel-cli " + Utf8(command), 0), 0u) << run.out;
    }
    EXPECT_EQ(Snapshot(m_scratch.Path()), before);

    // A value given after "=" or looking like an option; after "--" everything is a file.
    const CliRun set = Run(
        {wxS("set"), wxS("--title=-x=y"), In(L"both.mp3"), wxS("--artist"), wxS("--help"), wxS("--"), wxS("--album")});
    // The run exits 1 because the "--album" file fails, while both.mp3 is saved.
    EXPECT_EQ(set.status, 1) << set.err;
    // Version 1 is the ID3v2 tag and 0 is ID3v1, as the number test's expected tracks show.
    EXPECT_EQ(TagsOf(In(L"both.mp3"), 1)[TagField::Title], wxS("-x=y"));
    EXPECT_EQ(TagsOf(In(L"both.mp3"), 1)[TagField::Artist], wxS("--help"));
    EXPECT_NE(set.out.find("\nfailed\t--album\t"), std::string::npos) << set.out;
}

TEST_F(Cli, OutputThatCannotBeWrittenFailsTheRun)
{
    for (const std::vector<wxString>& args :
         {std::vector<wxString>{wxS("list"), m_in}, {wxS("set"), wxS("--year"), wxS("1990"), In(L"both.mp3")}})
    {
        // On Linux every write to /dev/full fails, so the run must notice the failed output and
        // exit 1 even after saving.
        const CliRun run = Run(args, "/dev/full");
        EXPECT_EQ(run.status, 1) << Utf8(args[0]);
        EXPECT_NE(run.err.find("cannot write the output"), std::string::npos) << run.err;
    }
}

TEST_F(Cli, SetWritesTheGivenFieldsAndReportsEachFile)
{
    const wxString locked = In(L"locked.mp3");
    CopyFixture("id3v2.mp3", locked);
    ::chmod(locked.fn_str(), 0444);
    const std::string lockedBytes = ReadBytes(locked);

    // The artist holds a real tab and a trailing backslash; "1987x" checks that only the leading
    // year digits are kept.
    const CliRun run = Run({wxS("set"), wxS("--artist"), wxS("Tab\there\\"), wxS("--year"), wxS("1987x"),
                            In(L"both.mp3"), In(L"tone.flac"), locked});

    EXPECT_EQ(run.status, 1);
    // Each line is verb, path, then title, artist, album, year, genre and track separated by tabs,
    // with tab and backslash in values written as \t and \\; the failed line shows the file's tags
    // unchanged, then its message.
    const std::string expected =
        "saved\t" + Utf8(In(L"both.mp3")) + "\tZoë's Song\tTab\\there\\\\\tÜbergang\t1987\tRock\t7\n" + "saved\t" +
        Utf8(In(L"tone.flac")) + "\tFlac Title\tTab\\there\\\\\tFlac Album\t1987\tAmbient\t5\n" + "failed\t" +
        Utf8(locked) + "\tZoë's Song\tKestrel Ensemble\tÜbergang\t2004\tRock\t7\t";
    // Only the prefix is compared because the failure message follows the last tab.
    EXPECT_EQ(run.out.substr(0, expected.size()), expected) << run.out;
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 3);
    // Without --tag only the ID3v2 tag is written, so the ID3v1 tag of both.mp3 keeps its values.
    EXPECT_EQ(TagsOf(In(L"both.mp3"), 0), Tags(L"V1 Title", L"V1 Artist", L"V1 Album", L"1999", L"Jazz", L"3"));
    EXPECT_EQ(ReadBytes(locked), lockedBytes);

    // With "--tag v1" an empty title is written and clears the ID3v1 title.
    const CliRun v1 = Run({wxS("set"), wxS("--tag"), wxS("v1"), wxS("--title"), wxS(""), In(L"both.mp3")});
    EXPECT_EQ(v1.status, 0) << v1.err;
    EXPECT_EQ(TagsOf(In(L"both.mp3"), 0), Tags(L"", L"V1 Artist", L"V1 Album", L"1999", L"Jazz", L"3"));
}

TEST_F(Cli, CopyTagsAppliesTheOptionsAndRefusesOtherFormats)
{
    // With this setting the output below capitalizes after a space or an apostrophe but not after
    // a hyphen.
    ConfigWriteString(wxS("/notebook/capitalize"), wxS("'"));
    // Gives v2only.mp3 an artist whose case the copy will change.
    const CliRun prepare = Run({wxS("set"), wxS("--artist"), wxS("o'neil and-co"), In(L"v2only.mp3")});
    ASSERT_EQ(prepare.status, 0) << prepare.err;
    const std::string flacBytes = ReadBytes(In(L"tone.flac"));

    // Only artist and year are copied, only into blank fields, in capitalized case; the FLAC file
    // has no ID3 tags to copy between.
    const CliRun run = Run({wxS("copy-tags"), wxS("v2-to-v1"), wxS("--fields"), wxS("artist,year"), wxS("--only-blank"),
                            wxS("--case"), wxS("capitalize"), In(L"both.mp3"), In(L"v2only.mp3"), In(L"tone.flac")});

    EXPECT_EQ(run.status, 1);
    // both.mp3 keeps its ID3v1 artist and year because they are not blank; v2only.mp3 had no ID3v1
    // tag, so it gets "O'Neil And-co" and 2004 and nothing else.
    const std::string expected =
        "saved\t" + Utf8(In(L"both.mp3")) + "\tV1 Title\tV1 Artist\tV1 Album\t1999\tJazz\t3\n" + "saved\t" +
        Utf8(In(L"v2only.mp3")) + "\t\tO'Neil And-co\t\t2004\t\t\n" + "failed\t" + Utf8(In(L"tone.flac")) + "\t";
    EXPECT_EQ(run.out.substr(0, expected.size()), expected) << run.out;
    EXPECT_EQ(ReadBytes(In(L"tone.flac")), flacBytes);
    // The case change applies to the copy only, not to the ID3v2 source.
    EXPECT_EQ(TagsOf(In(L"v2only.mp3"), 1)[TagField::Artist], wxS("o'neil and-co")) << "the source stays";

    const CliRun back = Run({wxS("copy-tags"), wxS("v1-to-v2"), wxS("--fields"), wxS("title"), In(L"both.mp3")});
    EXPECT_EQ(back.status, 0) << back.err;
    EXPECT_EQ(TagsOf(In(L"both.mp3"), 1)[TagField::Title], wxS("V1 Title"));
}

TEST_F(Cli, CopyTagsLeavesBlankSourceFieldsAloneUnlessToldToCopyThem)
{
    // As the tab starts: "Copy only if source is not blank" is on. A file with no ID3v2 tag at
    // all keeps its whole ID3v1 tag; one whose ID3v2 tag has a title only gets just the title.
    CopyFixture("id3v1.mp3", In(L"v1only.mp3"));
    // Both files start with only an ID3v1 tag; the set below gives partial.mp3 an ID3v2 tag
    // holding just a title.
    CopyFixture("id3v1.mp3", In(L"partial.mp3"));
    const CliRun prepare = Run({wxS("set"), wxS("--title"), wxS("New"), In(L"partial.mp3")});
    ASSERT_EQ(prepare.status, 0) << prepare.err;
    const TagValues v1 = Tags(L"V1 Title", L"V1 Artist", L"V1 Album", L"1999", L"Jazz", L"3");

    const CliRun run = Run({wxS("copy-tags"), wxS("v2-to-v1"), In(L"v1only.mp3"), In(L"partial.mp3")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(TagsOf(In(L"v1only.mp3"), 0), v1) << Describe(TagsOf(In(L"v1only.mp3"), 0));
    EXPECT_EQ(TagsOf(In(L"partial.mp3"), 0), Tags(L"New", L"V1 Artist", L"V1 Album", L"1999", L"Jazz", L"3"));
    // Whole output compared: no failures, so no message text follows.
    EXPECT_EQ(run.out, "saved\t" + Utf8(In(L"v1only.mp3")) + "\tV1 Title\tV1 Artist\tV1 Album\t1999\tJazz\t3\n" +
                           "saved\t" + Utf8(In(L"partial.mp3")) + "\tNew\tV1 Artist\tV1 Album\t1999\tJazz\t3\n");

    // --copy-blank copies the blank ID3v2 fields as well, clearing all but the title.
    const CliRun blank = Run({wxS("copy-tags"), wxS("v2-to-v1"), wxS("--copy-blank"), In(L"partial.mp3")});
    EXPECT_EQ(blank.status, 0) << blank.err;
    EXPECT_EQ(TagsOf(In(L"partial.mp3"), 0), Tags(L"New", L"", L"", L"", L"", L""));

    // The option must also be named in the command's help.
    const CliRun help = Run({wxS("copy-tags"), wxS("--help")});
    EXPECT_NE(help.out.find("--copy-blank"), std::string::npos) << help.out;
}

TEST_F(Cli, OrganizeDryRunPrintsThePlanAndTouchesNothing)
{
    const auto before = Snapshot(m_scratch.Path());
    // v2only.mp3 is given twice, and its tags put both MP3 files in one folder.
    const CliRun run = Run({wxS("organize"), wxS("--move"), wxS("--dry-run"), wxS("%1/%2"), m_out, In(L"both.mp3"),
                            In(L"v2only.mp3"), In(L"tone.flac"), In(L"v2only.mp3")});
    EXPECT_EQ(run.status, 1) << "a file given twice would land on its own name";
    const std::string out = Utf8(m_out);
    // Each folder gets one mkdir line the first time a file needs it; "Übergang" appears as
    // "Ubergang" in the path; the fourth file fails on the name the second one takes.
    const std::string expected = "mkdir\t" + out + "/Kestrel Ensemble\n" + "mkdir\t" + out +
                                 "/Kestrel Ensemble/Ubergang\n" + "move\t" + Utf8(In(L"both.mp3")) + "\t" + out +
                                 "/Kestrel Ensemble/Ubergang/both.mp3\n" + "move\t" + Utf8(In(L"v2only.mp3")) + "\t" +
                                 out + "/Kestrel Ensemble/Ubergang/v2only.mp3\n" + "mkdir\t" + out + "/Flac Artist\n" +
                                 "mkdir\t" + out + "/Flac Artist/Flac Album\n" + "move\t" + Utf8(In(L"tone.flac")) +
                                 "\t" + out + "/Flac Artist/Flac Album/tone.flac\n" + "fail\t" +
                                 Utf8(In(L"v2only.mp3")) + "\t" + out + "/Kestrel Ensemble/Ubergang/v2only.mp3\t";
    EXPECT_EQ(run.out.substr(0, expected.size()), expected) << run.out;
    // Eight lines: three per folder group for the two MP3s plus one more move, four for the FLAC,
    // and the failure line with its message.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 8);
    EXPECT_EQ(Snapshot(m_scratch.Path()), before);
}

// The first word and the source of each file line ("mkdir" lines left out), with the dry run's
// words turned into the run's, so that the two can be compared.
std::vector<std::pair<std::string, std::string>> FileOutcomes(const std::string& out)
{
    // Maps dry-run verbs to the verbs of the real run so the two outputs compare directly.
    const std::map<std::string, std::string> asRun = {{"move", "moved"}, {"fail", "failed"}, {"keep", "kept"}};
    std::vector<std::pair<std::string, std::string>> outcomes;
    for (size_t start = 0, end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
    {
        const std::string line = out.substr(start, end - start);
        const size_t tab = line.find('\t');
        const std::string word = line.substr(0, tab);
        // For each file line keeps the verb and the second field, the source; with a single tab
        // the source is the rest of the line.
        if (word != "mkdir")
            outcomes.emplace_back(asRun.count(word) ? asRun.at(word) : word,
                                  line.substr(tab + 1, line.find('\t', tab + 1) - tab - 1));
    }
    return outcomes;
}

TEST_F(Cli, OrganizeDryRunShowsTheFailuresOfTheRunAndTheRunLeavesNoFolderForThem)
{
    CopyFixture("tone.flac", In(L"long.flac"));
    CopyFixture("id3v2.mp3", In(L"fine.mp3"));
    // A 300-character album makes the destination folder name too long.
    ASSERT_EQ(Run({wxS("set"), wxS("--album"), wxString(wxUniChar('x'), 300), In(L"long.flac")}).status, 0);
    ASSERT_EQ(Run({wxS("set"), wxS("--artist"), wxS("Fine"), In(L"fine.mp3")}).status, 0);
    // A file where the "Kestrel Ensemble" folder should go makes that mkdir fail.
    WriteBytes(m_out + wxS("/Kestrel Ensemble"), "a file where a folder should go");
    // A file in "/" that is not there: its source is "/" and its name, as the lists give it.
    const wxString missing = wxString::Format(wxS("/kestrel-missing-%d.mp3"), int(::getpid()));
    // fine.mp3 is given twice, so its second entry collides with the first.
    const std::vector<wxString> files = {In(L"fine.mp3"), In(L"long.flac"), In(L"v2only.mp3"), In(L"fine.mp3"),
                                         missing};
    std::vector<wxString> args = {wxS("organize"), wxS("--move"), wxS("%1/%2"), m_out};
    args.insert(args.end(), files.begin(), files.end());
    std::vector<wxString> dryArgs = args;
    dryArgs.insert(dryArgs.begin() + 1, wxS("--dry-run"));

    const auto before = Snapshot(m_scratch.Path());
    const CliRun dry = Run(dryArgs);
    EXPECT_EQ(dry.status, 1);
    EXPECT_EQ(Snapshot(m_scratch.Path()), before);
    // Only the first fine.mp3 succeeds; each later file fails for its own reason, in the order
    // given.
    const std::vector<std::pair<std::string, std::string>> expected = {{"moved", Utf8(In(L"fine.mp3"))},
                                                                       {"failed", Utf8(In(L"long.flac"))},
                                                                       {"failed", Utf8(In(L"v2only.mp3"))},
                                                                       {"failed", Utf8(In(L"fine.mp3"))},
                                                                       {"failed", Utf8(missing)}};
    EXPECT_EQ(FileOutcomes(dry.out), expected) << dry.out;
    EXPECT_NE(dry.out.find("move\t" + Utf8(In(L"fine.mp3")) + "\t" + Utf8(m_out) + "/Fine/Ubergang/fine.mp3\n"),
              std::string::npos)
        << dry.out;

    const CliRun run = Run(args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(FileOutcomes(run.out), expected) << run.out;
    // After the run only the successful file's folders exist: none for the long album and nothing
    // inside the blocking file.
    EXPECT_EQ(Entries(m_out),
              (std::vector<std::string>{"/Fine", "/Fine/Ubergang", "/Fine/Ubergang/fine.mp3", "/Kestrel Ensemble"}));
}

TEST_F(Cli, OrganizeFilesEachFileAndFailsACollision)
{
    // The ":" in the pattern is replaced with "-", giving "Kestrel Ensemble- 2004".
    ConfigWriteString(wxS("/notebook/replace_char"), wxS("-"));
    CopyFixture("id3v2.mp3", m_scratch / wxS("other/v2only.mp3"));  // same tags and name as in/v2only.mp3
    const std::string v2Bytes = ReadBytes(In(L"v2only.mp3"));

    const CliRun run = Run({wxS("organize"), wxS("--move"), wxS("%1: %3/"), m_out, In(L"v2only.mp3"),
                            m_scratch / wxS("other/v2only.mp3"), In(L"tone.flac")});

    EXPECT_EQ(run.status, 1);
    const std::string out = Utf8(m_out);
    const std::string expected =
        "moved\t" + Utf8(In(L"v2only.mp3")) + "\t" + out + "/Kestrel Ensemble- 2004/v2only.mp3\n" + "failed\t" +
        Utf8(m_scratch / wxS("other/v2only.mp3")) + "\t" + out + "/Kestrel Ensemble- 2004/v2only.mp3\t";
    EXPECT_EQ(run.out.substr(0, expected.size()), expected) << run.out;
    EXPECT_NE(run.out.find("moved\t" + Utf8(In(L"tone.flac")) + "\t" + out + "/Flac Artist- 2011/tone.flac\n"),
              std::string::npos);
    // The first file reached the destination with its bytes intact.
    EXPECT_EQ(ReadBytes(m_out + wxS("/Kestrel Ensemble- 2004/v2only.mp3")), v2Bytes);
    // The colliding file is not moved and does not replace the first.
    EXPECT_EQ(ReadBytes(m_scratch / wxS("other/v2only.mp3")), v2Bytes) << "the second file stays where it was";
    EXPECT_TRUE(wxDirExists(m_in)) << "both.mp3 is still in it";
}

TEST_F(Cli, OrganizeRemovesEmptiedFoldersOnlyWhenTheSettingSaysSo)
{
    // Each pass uses its own source folder so the two settings do not interfere.
    for (const bool clean : {true, false})
    {
        ConfigWriteBool(wxS("/notebook/clean_dir"), clean);
        const wxString folder = m_scratch / (clean ? wxS("clean") : wxS("keep"));
        CopyFixture("tone.flac", folder + wxS("/tone.flac"));
        // "%4" puts the file in a folder named for its genre, "Ambient" here.
        const CliRun run = Run({wxS("organize"), wxS("--move"), wxS("%4"), m_out, folder + wxS("/tone.flac")});
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        EXPECT_EQ(wxDirExists(folder), !clean);
        // Removing emptied folders must stop short of the scratch folder that holds them.
        EXPECT_TRUE(wxDirExists(m_scratch.Path()));
        // Clears the destination so the next pass does not collide with this file.
        wxRemoveFile(m_out + wxS("/Ambient/tone.flac"));
    }
}

// The dry run says what the run then does: a name taken by an earlier file of the run or by
// another file, a name too long, a file whose name would miss a tag; nothing is replaced.
TEST_F(Cli, RenamePredictsThenRenamesWithoutReplacingAFile)
{
    CopyFixture("notag.mp3", In(L"notag.mp3"));
    CopyFixture("id3v2.mp3", In(L"long.mp3"));
    const CliRun lengthen = Run({wxS("set"), wxS("--title"), wxString(wxUniChar('x'), 300), In(L"long.mp3")});
    ASSERT_EQ(lengthen.status, 0) << lengthen.err;
    // Occupies the name tone.flac would get, so its rename must fail rather than replace this
    // file.
    WriteBytes(In(L"Flac Artist - Flac Title.flac"), "someone else's file");
    const std::vector<wxString> args = {wxS("rename"),    wxS("%2 - %1"),   In(L"both.mp3"), In(L"v2only.mp3"),
                                        In(L"tone.flac"), In(L"notag.mp3"), In(L"long.mp3")};
    // The "ë" of "Zoë's Song" becomes "e" in the file name.
    const std::string renamedBoth = Utf8(In(L"Kestrel Ensemble - Zoe's Song.mp3"));
    const std::string taken = Utf8(In(L"Flac Artist - Flac Title.flac"));
    const auto before = Snapshot(m_scratch.Path());

    // The lines of both runs; only their verbs differ.
    const auto lines = [&](const std::string& rename, const std::string& fail, const std::string& skip) {
        // The lambda builds both runs' expected lines, since only the verbs differ: v2only.mp3
        // collides with both.mp3's new name, tone.flac with the existing file, notag.mp3 would get
        // " - .mp3" and is skipped, and long.mp3's name is too long.
        const std::string exists = "\tCannot rename the file: File exists\n";
        return rename + "\t" + Utf8(In(L"both.mp3")) + "\t" + renamedBoth + "\n" + fail + "\t" +
               Utf8(In(L"v2only.mp3")) + "\t" + renamedBoth + exists + fail + "\t" + Utf8(In(L"tone.flac")) + "\t" +
               taken + exists + skip + "\t" + Utf8(In(L"notag.mp3")) + "\t" + Utf8(In(L" - .mp3")) +
               "\ta tag the pattern uses is empty\n" + fail + "\t" + Utf8(In(L"long.mp3")) + "\t";
    };
    std::vector<wxString> dryArgs = args;
    // --dry-run given after the files still counts as an option.
    dryArgs.push_back(wxS("--dry-run"));
    const CliRun dry = Run(dryArgs);

    EXPECT_EQ(dry.status, 1);
    const std::string expectedDry = lines("rename", "fail", "skip");
    EXPECT_EQ(dry.out.substr(0, expectedDry.size()), expectedDry) << dry.out;
    EXPECT_NE(dry.out.find("\tCannot rename the file: File name too long\n"), std::string::npos) << dry.out;
    EXPECT_EQ(Snapshot(m_scratch.Path()), before) << "a dry run touches nothing";

    const CliRun run = Run(args);

    EXPECT_EQ(run.status, 1);
    const std::string expected = lines("renamed", "failed", "skipped");
    EXPECT_EQ(run.out.substr(0, expected.size()), expected) << run.out;
    EXPECT_NE(run.out.find("\tCannot rename the file: File name too long\n"), std::string::npos) << run.out;
    // The renamed file has the original bytes of both.mp3, looked up by its relative snapshot key.
    EXPECT_EQ(ReadBytes(In(L"Kestrel Ensemble - Zoe's Song.mp3")), before.at("/in/both.mp3"));
    EXPECT_EQ(ReadBytes(In(L"v2only.mp3")), before.at("/in/v2only.mp3"));
    EXPECT_EQ(ReadBytes(In(L"Flac Artist - Flac Title.flac")), "someone else's file");
    EXPECT_EQ(ReadBytes(In(L"notag.mp3")), before.at("/in/notag.mp3"));

    // "%5" is the track, padded to the given width: track 5 becomes "005".
    const CliRun format = Run({wxS("rename"), wxS("--track-format=000"), wxS("%5 %1"), In(L"tone.flac")});
    EXPECT_EQ(format.status, 0) << format.out << format.err;
    EXPECT_TRUE(wxFileExists(In(L"005 Flac Title.flac")));
}

TEST_F(Cli, FromNamesFillsTheGivenFieldsFromTheWords)
{
    const wxString file = In(L"Queen_-_Bicycle Race.mp3");
    CopyFixture("id3v1v2.mp3", file);
    const std::string bytes = ReadBytes(file);

    // With the default separators the words are "Queen" and "Bicycle Race", and "%3" is empty.
    const CliRun dry = Run({wxS("from-names"), wxS("--artist"), wxS("%1"), wxS("--title"), wxS("%2"), wxS("--album"),
                            wxS("%3"), wxS("--dry-run"), file});
    EXPECT_EQ(dry.status, 0) << dry.err;
    // A plan line shows the tags as they would be saved; the album keeps "Übergang" because its
    // word is empty.
    EXPECT_EQ(dry.out, "plan\t" + Utf8(file) + "\tBicycle Race\tQueen\tÜbergang\t2004\tRock\t7\n")
        << "an empty word is not written";
    EXPECT_EQ(ReadBytes(file), bytes);

    // With these separators the words come out as "Queen", "Bicycle" and "Race", as the expected
    // title shows.
    const CliRun run = Run({wxS("from-names"), wxS("--separators"), wxS("_-_: "), wxS("--artist"), wxS("%1"),
                            wxS("--title"), wxS("%3 %2"), wxS("--tag"), wxS("both"), file});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "saved\t" + Utf8(file) + "\tRace Bicycle\tQueen\tÜbergang\t2004\tRock\t7\n");
    // "--tag both" writes the ID3v1 tag too, while its other fields keep their values.
    EXPECT_EQ(TagsOf(file, 0), Tags(L"Race Bicycle", L"Queen", L"V1 Album", L"1999", L"Jazz", L"3"));

    // Only the fields asked for, only where the tag is empty, and an empty value written.
    const CliRun blank = Run({wxS("from-names"), wxS("--only-blank"), wxS("--copy-blank"), wxS("--artist"), wxS("%1"),
                              wxS("--year"), wxS("%9"), wxS("--tag"), wxS("v1"), In(L"v2only.mp3")});
    EXPECT_EQ(blank.status, 0) << blank.err;
    // The only word of "v2only" is the artist; "%9" names no word, and --copy-blank writes its
    // empty value as the year.
    EXPECT_EQ(TagsOf(In(L"v2only.mp3"), 0), Tags(L"", L"v2only", L"", L"", L"", L""));
}

// A dry run tells the writes that would fail: a file that cannot be read, a read-only one.
TEST_F(Cli, FromNamesDryRunTellsTheWritesThatWouldFail)
{
    const wxString good = In(L"Queen_-_Bicycle Race.mp3");
    const wxString locked = In(L"Left_-_Alone.mp3");
    const wxString unreadable = In(L"Band_-_Song.flac");
    CopyFixture("id3v1v2.mp3", good);
    CopyFixture("id3v1v2.mp3", locked);
    CopyFixture("garbage.flac", unreadable);
    // Read-only, so the write of this file is reported as one that would fail.
    ASSERT_EQ(::chmod(locked.fn_str(), 0444), 0);
    std::vector<std::string> bytes;
    for (const wxString& file : {good, locked, unreadable})
        bytes.push_back(ReadBytes(file));

    const CliRun dry = Run({wxS("from-names"), wxS("--artist"), wxS("%1"), wxS("--dry-run"), good, locked, unreadable});
    EXPECT_EQ(dry.status, 1) << dry.err;
    // Each failing line ends with its reason; the unreadable file has no tags, so its fields are
    // empty.
    EXPECT_EQ(dry.out, "plan\t" + Utf8(good) + "\tZoë's Song\tQueen\tÜbergang\t2004\tRock\t7\n" +  //
                           "fail\t" + Utf8(locked) +
                           "\tZoë's Song\tKestrel Ensemble\tÜbergang\t2004\tRock\t7\tThe file is read-only.\n" +
                           "fail\t" + Utf8(unreadable) +
                           "\t\t\t\t\t\t\tThe file could not be read, so its tag cannot be saved.\n");
    // Every file, including the good one, keeps its bytes after the dry run.
    size_t i = 0;
    for (const wxString& file : {good, locked, unreadable})
        EXPECT_EQ(ReadBytes(file), bytes[i++]) << Utf8(file);
}

TEST_F(Cli, NumberCountsInTheOrderGivenAndStartsAgainPerFolder)
{
    const std::vector<wxString> files = {In(L"A/1.mp3"), In(L"A/2.mp3"), In(L"B/1.mp3"), In(L"B/2.mp3")};
    for (const wxString& file : files)
        CopyFixture("id3v1v2.mp3", file);
    auto tracks = [&](int version) {
        std::string text;
        for (const wxString& file : files)
            text += Utf8(TagsOf(file, version)[TagField::Track]) + " ";
        return text;
    };
    std::vector<wxString> args = {wxS("number"), wxS("--start"), wxS("4")};
    args.insert(args.end(), files.begin(), files.end());

    const CliRun run = Run(args);
    EXPECT_EQ(run.status, 0) << run.err;
    // Counting restarts in each folder, so A and B both get 4 then 5.
    EXPECT_EQ(tracks(1), "4 5 4 5 ");
    // Only the ID3v2 tag is numbered by default, so every ID3v1 track keeps 3.
    EXPECT_EQ(tracks(0), "3 3 3 3 ") << "the ID3v2 tag unless told";
    EXPECT_NE(run.out.find("saved\t" + Utf8(files[2]) + "\tZoë's Song\tKestrel Ensemble\tÜbergang\t2004\tRock\t4\n"),
              std::string::npos)
        << run.out;

    ::chmod(files[3].fn_str(), 0444);
    // --no-restart counts across folders from 1, and "--tag both" writes both tags.
    const CliRun both =
        Run({wxS("number"), wxS("--no-restart"), wxS("--tag"), wxS("both"), files[0], files[1], files[2], files[3]});
    EXPECT_EQ(both.status, 1);
    // The read-only file keeps 5 and 3 from the first run.
    EXPECT_EQ(tracks(1), "1 2 3 5 ");
    EXPECT_EQ(tracks(0), "1 2 3 3 ");
    EXPECT_NE(both.out.find("failed\t" + Utf8(files[3]) + "\t"), std::string::npos) << both.out;
}

}  // namespace
