#pragma once
// Collecting the music files below a folder: the one walk behind both the folder scan of
// the lists and `kestrel-cli list`, so that the two always find the same files.

#include <atomic>
#include <deque>
#include <vector>

#include <wx/dir.h>
#include <wx/string.h>

// Collects the music files the walk reports. `stop`, when given, is set by another thread
// to end the walk: no further folder is entered and each folder still open looks at no
// more than one more file.
class wxDirTraverserMp3 : public wxDirTraverser
{
public:
    wxDirTraverserMp3(std::deque<wxString>& files, bool recursive, const std::atomic<bool>* stop);

    // Keeps the path when its lower-case extension is a music extension, unless it is a
    // save's temporary (which it removes when the save that made it is gone).
    wxDirTraverseResult OnFile(const wxString& path) override;
    wxDirTraverseResult OnDir(const wxString& path) override;

private:
    bool Stopped() const;

    // A deque: wxString has no move constructor, so a growing vector would copy every path
    // found so far each time it grows.
    std::deque<wxString>& m_files;
    bool m_recursive;
    const std::atomic<bool>* m_stop;
};

// Walks the folder tree below `root` as wxDir::Traverse does with wxDIR_FILES, wxDIR_DIRS
// and wxDIR_HIDDEN: in each folder the sub-folders first (entered when OnDir answers
// wxDIR_CONTINUE; wxDIR_STOP ends that folder's sub-folder loop), then the files (wxDIR_STOP
// from OnFile ends the whole walk). Unlike wxDir:
// - it shows only folders and regular files (also through symbolic links): never a FIFO, a
//   device or a socket, which no reader could open without blocking or never ending;
// - it walks each folder once, by device and inode, however many links lead to it; folders
//   reached through links come after the tree's own, so that a folder that is in the tree is
//   shown under its own path;
// - it never enters a pseudo file system (proc, sysfs, devtmpfs and the like), and of the file
//   system root it shows only the files, as a scan of "/" does;
// - it skips folders it cannot open without a word.
// False when the walk was ended by OnFile or the root could not be opened.
bool WalkFolderTree(const wxString& root, wxDirTraverser& sink);

// The indices of `paths` in ordinal order of the paths: the order the lists show the files in.
std::vector<size_t> OrdinalOrder(const std::deque<wxString>& paths);

// Empties `paths` into a vector in `order` (indices of paths, each once).
std::vector<wxString> TakeInOrder(std::deque<wxString>& paths, const std::vector<size_t>& order);

// The music files below `root` (only its own files unless `recursive`), hidden ones
// included, sorted in ordinal order of the full path. Empty for a folder that does not
// exist. See wxDirTraverserMp3 for `stop`.
std::vector<wxString> CollectMusicFiles(const wxString& root, bool recursive, const std::atomic<bool>* stop = nullptr);
