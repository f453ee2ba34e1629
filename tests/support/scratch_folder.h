#pragma once
// A fresh folder of the test's own under the temporary folder ($TMPDIR, else /tmp), removed
// with everything in it at the end, whatever permissions the test left behind. Its mode is
// 0755, so that an unprivileged child process can read it.

#include "support/folder_path.h"

class ScratchFolder : public FolderPath
{
public:
    explicit ScratchFolder(const char* prefix = "kestrel-test");
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
};

// The folder the scratch folders go in: $TMPDIR when set, else /tmp.
std::string TemporaryFolder();
