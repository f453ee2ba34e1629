#pragma once
// A file system mounted for one test at `where`, such as a small tmpfs ("size=8m"): a second
// file system beside the temporary folder, and one that can be filled up. Mounting needs root,
// or a user namespace of the test's own: scripts/test.sh runs the tests that could not mount
// once more under `unshare -rm`.

#include <string>

#include "support/folder_path.h"

class MountedFileSystem : public FolderPath
{
public:
    MountedFileSystem(const std::string& where, const char* type, const std::string& options);
    ~MountedFileSystem();
    MountedFileSystem(const MountedFileSystem&) = delete;
    MountedFileSystem& operator=(const MountedFileSystem&) = delete;

    bool Mounted() const { return m_mounted; }
    // Why the mount failed, for the test's skip message.
    const std::string& Refusal() const { return m_refusal; }

    size_t FreeBytes() const;
    // Fills the file system until only about `leave` bytes are free (none at all for 0).
    void Fill(size_t leave);

private:
    bool m_mounted = false;
    std::string m_refusal;
};
