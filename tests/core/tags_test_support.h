#pragma once
// Scratch folders, fixture copies and child processes for the tag, walk and list tests.
// Everything writes into a fresh scratch folder, never into the fixtures.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <wx/string.h>

#include "support/cli_run.h"
#include "support/scratch_folder.h"

namespace tagtest
{
inline std::string Utf8(const wxString& text)
{
    return text.utf8_string();
}

inline wxString Wx(const std::string& utf8)
{
    return wxString::FromUTF8(utf8.data(), utf8.size());
}

// The scratch folder with the std::string paths these tests work with.
class ScratchDir : public ScratchFolder
{
public:
    ScratchDir() : ScratchFolder("kestrel-tags") {}
    const std::string& Path() const { return Utf8(); }
};

inline std::string ReadFile(const std::string& path)
{
    std::string bytes;
    if (FILE* f = std::fopen(path.c_str(), "rb"))
    {
        char buffer[8192];
        for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
            bytes.append(buffer, got);
        std::fclose(f);
    }
    return bytes;
}

// Compares file contents without printing them: sizes and the first differing offset.
inline ::testing::AssertionResult SameBytes(const std::string& actual, const std::string& expected)
{
    if (actual == expected)
        return ::testing::AssertionSuccess();
    size_t at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        ++at;
    return ::testing::AssertionFailure() << "contents differ: " << actual.size() << " bytes instead of "
                                         << expected.size() << ", first difference at offset " << at;
}

inline bool WriteFile(const std::string& path, const std::string& bytes)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

inline std::string FixturePath(const std::string& name)
{
    return std::string(KESTREL_FIXTURES) + "/" + name;
}

// Copies fixture `name` to `path`; the bytes of the fixture.
inline std::string CopyFixture(const std::string& name, const std::string& path)
{
    const std::string bytes = ReadFile(FixturePath(name));
    EXPECT_FALSE(bytes.empty()) << name;
    EXPECT_TRUE(WriteFile(path, bytes)) << path;
    return bytes;
}

// Names in a folder, "." and ".." left out.
inline std::vector<std::string> FolderNames(const std::string& folder)
{
    std::vector<std::string> names;
    if (DIR* d = opendir(folder.c_str()))
    {
        while (const dirent* e = readdir(d))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
                names.push_back(e->d_name);
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

inline bool RunningAsRoot()
{
    return geteuid() == 0;
}

// The unprivileged account a root test run uses to see permissions enforced.
constexpr uid_t nobodyId = 65534;

// Runs `body` in a forked child and gives its exit status (-1 when it did not exit
// normally). With `unprivileged` and a root test run, the child first becomes "nobody",
// for whom file permissions are enforced, with a state folder of its own (a user's saves
// keep their journals in the user's state folder).
inline int RunInChild(const std::function<int()>& body, bool unprivileged = false)
{
    const bool becomeNobody = unprivileged && RunningAsRoot();
    std::string nobodyState;
    if (becomeNobody && std::getenv("XDG_STATE_HOME"))
    {
        nobodyState = std::string(std::getenv("XDG_STATE_HOME")) + "/nobody";
        mkdir(nobodyState.c_str(), 0700);
        if (chown(nobodyState.c_str(), nobodyId, nobodyId) != 0)
            return -1;
    }
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0)
    {
        if (becomeNobody && (setgid(nobodyId) != 0 || setuid(nobodyId) != 0))
            _exit(125);
        if (!nobodyState.empty())
            setenv("XDG_STATE_HOME", nobodyState.c_str(), 1);
        const int status = body();
        std::fflush(nullptr);
        _exit(status);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

}  // namespace tagtest
