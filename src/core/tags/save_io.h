#pragma once
// The POSIX file operations a tag save is built of. Each answers 0 or the errno of what
// failed, so that the caller can say why.

#include <string>
#include <vector>

#include <wx/string.h>

// Room left for a tag to grow while it is rewritten. Tags hold short texts; a folder with
// less than this free is treated as being on a full disk.
constexpr unsigned long long tagGrowthRoom = 1024 * 1024;

namespace saveio
{

// The folder part of a file-system path ("/" for a file in the root).
std::string FolderOf(const std::string& file);

// Whether the file system of `folder` has at least `needed` bytes free for the user.
bool HasRoom(const std::string& folder, unsigned long long needed);

int SyncAndClose(int fd);
// Flushes a file, or a folder, to the disk.
int SyncFile(const std::string& path);

int ReadWholeFile(const std::string& file, std::vector<char>& content);
// Writes `content` over the whole of an existing file and flushes it.
int RestoreFile(const std::string& file, const std::vector<char>& content);

wxString FromFsName(const std::string& name);
// "<what>: <system error text>", the first part translated.
wxString Failure(const wchar_t* what, int err);
}  // namespace saveio
