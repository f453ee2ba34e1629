#include "core/tags/in_place_rewrite.h"

#include <algorithm>
#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include <wx/translation.h>

#include "core/tags/file_clone.h"
#include "core/tags/rewrite_check.h"
#include "core/tags/save_io.h"
#include "core/tags/save_journal.h"
#include "core/tags/save_temporary.h"
#include "core/tags/state_folder.h"

namespace
{
using saveio::Descriptor;

constexpr off_t chunk = 256 * 1024;

// A working copy in the state folder, removed when done.
class WorkingCopy
{
public:
    ~WorkingCopy()
    {
        if (m_fd >= 0)
            close(m_fd);
        if (!m_path.empty())
            unlink(m_path.c_str());
    }
    int Create(const std::string& folder, const std::string& extension)
    {
        m_fd = CreateSaveTemporary(folder, extension, m_path);
        return m_fd < 0 ? errno : 0;
    }
    int Fd() const { return m_fd; }
    const std::string& Path() const { return m_path; }

private:
    int m_fd = -1;
    std::string m_path;
};

// Where two files first differ, read a buffer at a time from the start; `size` (the
// smaller size) when one starts with the other.
off_t FirstDifference(int a, int b, off_t size)
{
    std::vector<char> left(static_cast<size_t>(chunk));
    std::vector<char> right(left.size());
    for (off_t at = 0; at < size; at += chunk)
    {
        const size_t now = static_cast<size_t>(std::min(chunk, size - at));
        if (saveio::ReadAt(a, left.data(), now, at) != 0 || saveio::ReadAt(b, right.data(), now, at) != 0)
            return at;
        const auto differ = std::mismatch(left.begin(), left.begin() + static_cast<std::ptrdiff_t>(now), right.begin());
        if (differ.first != left.begin() + static_cast<std::ptrdiff_t>(now))
            return at + (differ.first - left.begin());
    }
    return size;
}

// For two files of one size that differ from `from`: the end of the last difference, read
// a buffer at a time from the end.
off_t LastDifferenceEnd(int a, int b, off_t from, off_t size)
{
    std::vector<char> left(static_cast<size_t>(chunk));
    std::vector<char> right(left.size());
    for (off_t end = size; end > from;)
    {
        const off_t begin = std::max(from, end - chunk);
        const size_t now = static_cast<size_t>(end - begin);
        if (saveio::ReadAt(a, left.data(), now, begin) != 0 || saveio::ReadAt(b, right.data(), now, begin) != 0)
            return end;
        for (size_t i = now; i > 0; --i)
            if (left[i - 1] != right[i - 1])
                return begin + static_cast<off_t>(i);
        end = begin;
    }
    return from;
}

// Makes the file open as `file` (the target, identity checked) what the working copy open
// as `copy` holds, under a journal. 0, or the errno of the first step that failed; `undone`
// tells whether the file was then put back as it was.
int Patch(const SaveTarget& target, int file, int copy, off_t newSize, bool& undone)
{
    undone = true;
    const off_t oldSize = target.info.st_size;
    const off_t from = FirstDifference(file, copy, std::min(oldSize, newSize));
    if (from == oldSize && oldSize == newSize)
        return 0;
    // Same size: only the stretch between the first and the last difference changes (a tag
    // rewritten in its own place). Another size: everything from the first difference on.
    const off_t oldEnd = oldSize == newSize ? LastDifferenceEnd(file, copy, from, oldSize) : oldSize;
    const off_t newEnd = oldSize == newSize ? oldEnd : newSize;
    SaveJournal journal;
    if (const int err =
            journal.Begin(file, target.path, target.identity, from, oldEnd - from, SaveJournal::Sizing::Resize, true))
        return err;
    undone = false;
    int err = saveio::CopyRange(copy, from, file, from, newEnd - from);
    if (err == 0 && newSize < oldSize)
        err = saveio::Truncate(file, newSize);
    if (err == 0)
        err = fsync(file) == 0 ? 0 : errno;
    struct stat written;
    if (err == 0 && (fstat(file, &written) != 0 || written.st_size != newSize ||
                     !saveio::SameRange(file, copy, from, newSize - from)))
        err = EIO;
    if (err == 0)
        return journal.Commit();
    undone = journal.RollBack(file) == 0;
    return err;
}
}  // namespace

bool RewriteInPlace(const SaveTarget& target, const TagRewrite& rewrite, wxString& error)
{
    const off_t size = target.info.st_size;
    int err = 0;
    const std::string folder = StateFolder(err);
    if (err != 0)
    {
        error = saveio::Failure(L"Cannot create the folder for the save journal", err);
        return false;
    }
    // The file may grow by the tag; the state folder holds the working copy and the journal
    // of everything from the tag on, at most the whole file each.
    if (!saveio::HasRoom(saveio::FolderOf(target.path), tagGrowthRoom) ||
        !saveio::HasRoom(folder, 2 * static_cast<unsigned long long>(size) + tagGrowthRoom))
    {
        error = wxGetTranslation(wxS("Not enough free disk space to save the tag."));
        return false;
    }
    WorkingCopy copy;
    if (const int failed = copy.Create(folder, target.extension))
    {
        error = saveio::Failure(L"Cannot create the working copy of the file", failed);
        return false;
    }
    const CloneResult clone = CloneFileContents(target.lock.Fd(), copy.Fd(), size);
    if (!clone.ok)
    {
        error = clone.error;
        return false;
    }
    const wxString copyName = saveio::FromFsName(copy.Path());
    std::unique_ptr<TagWriter> writer = rewrite.open(copyName, target.layout, error);
    if (!writer)
        return false;
    if (!writer->Write())
    {
        error = wxGetTranslation(wxS("The tag could not be saved; the file was left as it was."));
        return false;
    }
    if (!writer->Check(copyName, error))
        return false;
    if (!RewriteKeepsTheAudio(target, copy.Fd(), *writer, error))
        return false;
    writer.reset();
    struct stat made;
    if (fstat(copy.Fd(), &made) != 0)
    {
        error = saveio::Failure(L"Cannot read the file", errno);
        return false;
    }
    const Descriptor file(open(target.path.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK));
    if (file.Get() < 0)
    {
        error = saveio::Failure(L"Cannot write the file", errno);
        return false;
    }
    struct stat opened;
    if (fstat(file.Get(), &opened) != 0 || !target.identity.SameFile(FileIdentity::Of(opened)) ||
        !target.Unchanged(error))
    {
        if (error.empty())
            error = wxGetTranslation(wxS("The file changed while it was being saved."));
        return false;
    }
    bool undone = true;
    if (const int failed = Patch(target, file.Get(), copy.Fd(), made.st_size, undone))
    {
        error = undone ? saveio::Failure(L"Cannot write the file; it was left as it was", failed)
                       : saveio::Failure(L"The tag could not be saved and the file could not be put back; it will be "
                                         L"put back at the next start",
                                         failed);
        return false;
    }
    return true;
}
