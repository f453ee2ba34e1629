// Moves whose target is on another file system: the rename fails with EXDEV and the file is
// copied, checked and only then removed at its source.

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/ops/file_transfer.h"
#include "core/ops/organize_executor.h"
#include "ops_test_support.h"
#include "support/mounted_file_system.h"

namespace
{

std::string Bytes(size_t size)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
        bytes[i] = char(i * 7 + i / 251);
    return bytes;
}

bool Exists(const wxString& path)
{
    struct stat st;
    return ::stat(path.fn_str(), &st) == 0;
}

// The text of the symbolic link `path`, or "<not a link>".
std::string LinkText(const wxString& path)
{
    struct stat st;
    char text[4096];
    if (::lstat(path.fn_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return "<not a link>";
    const ssize_t got = ::readlink(path.fn_str(), text, sizeof text);
    return got < 0 ? "<not a link>" : std::string(text, size_t(got));
}

// A small tmpfs mounted for the test: a second file system, and one that can be filled up.
class SecondFileSystem : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!m_mount.Mounted())
            GTEST_SKIP() << m_mount.Refusal();
    }

    ScratchFolder m_disk;  // on the file system of the temporary folder
    ScratchFolder m_mountPoint;
    MountedFileSystem m_mount{m_mountPoint / "tmpfs", "tmpfs", "size=256k,mode=0755"};
};

TEST_F(SecondFileSystem, MoveCopiesKeepsTimesAndRemovesTheSource)
{
    const wxString source = m_disk / wxS("in/01.mp3");
    WriteBytes(source, Bytes(100000));
    const struct timespec times[2] = {{1000000000, 0}, {1200000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, source.fn_str(), times, 0), 0);
    ::chmod(source.fn_str(), 0640);

    const TransferResult moved = MoveFileReplacing(source, m_mount / wxS("01.mp3"));
    ASSERT_TRUE(moved.ok) << moved.message.utf8_str().data();
    EXPECT_FALSE(Exists(source));
    EXPECT_EQ(ReadBytes(m_mount / wxS("01.mp3")), Bytes(100000));
    struct stat st;
    ASSERT_EQ(::stat((m_mount / wxS("01.mp3")).fn_str(), &st), 0);
    EXPECT_EQ(st.st_mtim.tv_sec, 1200000000);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(FolderEntries(m_mount.Path()), std::vector<wxString>{wxS("01.mp3")});
}

TEST_F(SecondFileSystem, AMovedLinkStaysALink)
{
    WriteBytes(m_disk / wxS("in/real.mp3"), "audio");
    ASSERT_EQ(::symlink("real.mp3", (m_disk / wxS("in/link.mp3")).fn_str()), 0);
    const TransferResult moved = MoveFileReplacing(m_disk / wxS("in/link.mp3"), m_mount / wxS("link.mp3"));
    ASSERT_TRUE(moved.ok) << moved.message.utf8_str().data();
    EXPECT_EQ(LinkText(m_mount / wxS("link.mp3")), "real.mp3");
    EXPECT_FALSE(Exists(m_disk / wxS("in/link.mp3")));
    EXPECT_EQ(ReadBytes(m_disk / wxS("in/real.mp3")), "audio");
}

TEST_F(SecondFileSystem, AFullTargetLeavesSourceAndOldTargetAlone)
{
    // Copy and move alike: the old file at the target stays whole, the source stays, and no
    // temporary copy is left on the full file system.
    for (const OrganizeActionKind kind : {OrganizeActionKind::Copy, OrganizeActionKind::Move})
    {
        const wxString source = m_disk / wxS("big.mp3");
        WriteBytes(source, Bytes(400000));
        WriteBytes(m_mount / wxS("big.mp3"), "the old file");

        OrganizePlan plan;
        plan.actions = {OrganizeAction{kind, 0, source, m_mount / wxS("big.mp3"), wxString()}};
        plan.rowCount = 1;
        const std::atomic<bool> stop{false};
        const OrganizeOutcome outcome = RunOrganizePlan(plan, true, {}, stop);

        ASSERT_EQ(outcome.rows.size(), 1u);
        EXPECT_FALSE(outcome.rows[0].ok);
        EXPECT_EQ(outcome.errorCount, 1);
        EXPECT_FALSE(outcome.rows[0].message.empty());
        EXPECT_EQ(ReadBytes(source), Bytes(400000));
        EXPECT_EQ(ReadBytes(m_mount / wxS("big.mp3")), "the old file");
        EXPECT_EQ(FolderEntries(m_mount.Path()), std::vector<wxString>{wxS("big.mp3")});
    }
}

// The same paths without a second file system: the rename is made to fail as it would across
// file systems, and later steps are made to fail one by one.
class InjectedRenameFailure : public ::testing::Test
{
protected:
    using ErrorFor = std::function<int(const std::string& from)>;  // 0: really rename

    void SetUp() override
    {
        WriteBytes(m_source, Bytes(5000));
        wxFileName::Mkdir(m_scratch / wxS("out"));
    }

    static FileSystemCalls Failing(ErrorFor errorFor)
    {
        return FileSystemCalls{[errorFor](const char* from, const char* to) {
            if (const int error = errorFor(from))
            {
                errno = error;
                return -1;
            }
            return ::rename(from, to);
        }};
    }

    bool IsSource(const std::string& from) const { return from == m_source.fn_str().data(); }

    ScratchFolder m_scratch;
    wxString m_source = m_scratch / wxS("in/01.mp3");
    wxString m_target = m_scratch / wxS("out/01.mp3");
};

TEST_F(InjectedRenameFailure, CrossDeviceMoveFallsBackToCheckedCopy)
{
    const auto calls = Failing([this](const std::string& from) { return IsSource(from) ? EXDEV : 0; });
    const TransferResult moved = MoveFileReplacing(m_source, m_target, calls);
    ASSERT_TRUE(moved.ok) << moved.message.utf8_str().data();
    EXPECT_FALSE(Exists(m_source));
    EXPECT_EQ(ReadBytes(m_target), Bytes(5000));
    EXPECT_EQ(FolderEntries(m_scratch / wxS("out")), std::vector<wxString>{wxS("01.mp3")});
}

TEST_F(InjectedRenameFailure, CrossDeviceMoveKeepsALinkALinkWithItsTextAndTimes)
{
    // A link to a file beside it, and one whose file is gone: both arrive as the same link,
    // as a rename would have kept them; the file a link points to is not touched.
    for (const char* text : {"01.mp3", "../gone/nothing.mp3"})
    {
        const wxString link = m_scratch / wxS("in/link.mp3");
        ASSERT_EQ(::symlink(text, link.fn_str()), 0);
        const struct timespec times[2] = {{1000000000, 0}, {1200000000, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, link.fn_str(), times, AT_SYMLINK_NOFOLLOW), 0);
        const std::string linkPath(link.fn_str());
        const auto calls = Failing([&linkPath](const std::string& from) { return from == linkPath ? EXDEV : 0; });

        const TransferResult moved = MoveFileReplacing(link, m_target, calls);
        ASSERT_TRUE(moved.ok) << text << ": " << moved.message.utf8_str().data();
        EXPECT_EQ(LinkText(m_target), text);
        struct stat st;
        ASSERT_EQ(::lstat(m_target.fn_str(), &st), 0);
        EXPECT_EQ(st.st_mtim.tv_sec, 1200000000) << text;
        EXPECT_EQ(LinkText(link), "<not a link>") << "the old link is gone";
        EXPECT_EQ(ReadBytes(m_source), Bytes(5000));
        EXPECT_EQ(FolderEntries(m_scratch / wxS("out")), std::vector<wxString>{wxS("01.mp3")}) << text;
        wxRemoveFile(m_target);
    }
}

TEST_F(InjectedRenameFailure, AFailedStepLeavesTheSourceInPlace)
{
    struct Case
    {
        const char* name;
        ErrorFor errorFor;
    };
    const Case cases[] = {
        {"plain rename refused", [this](const std::string& from) { return IsSource(from) ? EACCES : 0; }},
        {"copy cannot be put in place",
         [this](const std::string& from) {
             return IsSource(from) ? EXDEV : from.find("/.kestrel-copy-") != std::string::npos ? EIO : 0;
         }},
    };
    for (const Case& c : cases)
    {
        WriteBytes(m_target, "old");
        const TransferResult moved = MoveFileReplacing(m_source, m_target, Failing(c.errorFor));
        EXPECT_FALSE(moved.ok) << c.name;
        EXPECT_FALSE(moved.message.empty()) << c.name;
        EXPECT_EQ(ReadBytes(m_source), Bytes(5000)) << c.name;
        EXPECT_EQ(ReadBytes(m_target), "old") << c.name;
        EXPECT_EQ(FolderEntries(m_scratch / wxS("out")), std::vector<wxString>{wxS("01.mp3")}) << c.name;
    }
}

}  // namespace
