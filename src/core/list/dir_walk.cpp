#include "core/list/dir_walk.h"

#include <algorithm>
#include <deque>
#include <numeric>
#include <set>
#include <string>
#include <utility>

#include <dirent.h>
#include <sys/stat.h>

#include "core/list/pseudo_file_system.h"
#include "core/tags/music_extension.h"
#include "core/tags/save_temporary.h"

namespace
{
// A folder by identity, so that one reached again through a link is recognised.
using FolderId = std::pair<dev_t, ino_t>;

struct FolderEntries
{
    std::vector<std::string> folders;
    // Symbolic links to folders: walked once the tree's own folders are done, so that a folder
    // that is also in the tree is listed under its own path, not a link's.
    std::vector<std::string> linkedFolders;
    std::vector<std::string> files;
};

bool IsDots(const char* name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// Sorts an entry by what it is, following a symbolic link to what it points at. Only folders
// and regular files are kept: opening a FIFO blocks, a device such as /dev/zero never ends,
// and a link that leads nowhere has no file behind it.
void AddEntry(FolderEntries& entries, const dirent& entry, const std::string& prefix)
{
    unsigned char type = entry.d_type;
    if (type == DT_UNKNOWN)
    {
        struct stat info;
        if (lstat((prefix + entry.d_name).c_str(), &info) != 0)
            return;
        type = S_ISDIR(info.st_mode)   ? DT_DIR
               : S_ISREG(info.st_mode) ? DT_REG
               : S_ISLNK(info.st_mode) ? DT_LNK
                                       : DT_UNKNOWN;
    }
    if (type == DT_DIR)
        entries.folders.push_back(entry.d_name);
    else if (type == DT_REG)
        entries.files.push_back(entry.d_name);
    else if (type == DT_LNK)
    {
        struct stat target;
        if (stat((prefix + entry.d_name).c_str(), &target) != 0)
            return;
        if (S_ISDIR(target.st_mode))
            entries.linkedFolders.push_back(entry.d_name);
        else if (S_ISREG(target.st_mode))
            entries.files.push_back(entry.d_name);
    }
}

FolderEntries ReadEntries(DIR* folder, const std::string& prefix)
{
    FolderEntries entries;
    while (const dirent* entry = readdir(folder))
        if (!IsDots(entry->d_name))
            AddEntry(entries, *entry, prefix);
    // Which of two paths to one folder is listed must not depend on the order the file system
    // keeps its entries in.
    std::sort(entries.folders.begin(), entries.folders.end());
    std::sort(entries.linkedFolders.begin(), entries.linkedFolders.end());
    return entries;
}

class TreeWalk
{
public:
    explicit TreeWalk(wxDirTraverser& sink) : m_sink(sink)
    {
        struct stat root;
        if (stat("/", &root) == 0)
            m_fileSystemRoot = FolderId(root.st_dev, root.st_ino);
    }

    // False when the sink ended the walk or the root could not be opened.
    bool WalkAll(const std::string& root)
    {
        if (!Walk(root))
            return false;
        // Links found on the way lead to folders walked now, in the order found; their own
        // links join the queue.
        while (!m_linked.empty())
        {
            const std::string folder = m_linked.front();
            m_linked.pop_front();
            const wxString shown = FromFsName(folder);
            if (shown.empty())
                continue;
            const wxDirTraverseResult answer = m_sink.OnDir(shown);
            if (answer == wxDIR_STOP)
                break;
            if (answer == wxDIR_CONTINUE && !Walk(folder) && m_ended)
                return false;
        }
        return true;
    }

private:
    // False when the sink ended the walk or the folder could not be opened.
    bool Walk(const std::string& folder)
    {
        struct stat info;
        if (stat(folder.c_str(), &info) != 0)
            return false;
        // Each folder once, however many links lead to it: several links to one folder would
        // otherwise multiply the walk with every level, and a loop would never end.
        if (!m_walked.insert(FolderId(info.st_dev, info.st_ino)).second)
            return true;
        if (IsOtherFileSystem(info.st_dev) && IsPseudoFileSystem(folder, info.st_dev))
            return true;
        DIR* handle = opendir(folder.c_str());
        if (!handle)
            return false;
        const std::string prefix = folder.back() == '/' ? folder : folder + '/';
        FolderEntries entries = ReadEntries(handle, prefix);
        closedir(handle);
        // The file system root is only read for its own files, as a scan of "/" is: a link to
        // it would otherwise walk the whole machine.
        if (FolderId(info.st_dev, info.st_ino) == m_fileSystemRoot)
        {
            entries.folders.clear();
            entries.linkedFolders.clear();
        }

        const dev_t outer = m_device;
        m_device = info.st_dev;
        const bool goOn = WalkEntries(entries, prefix);
        m_device = outer;
        return goOn;
    }

    // A file system other than the folder above's; the check for pseudo file systems is
    // only needed where one is mounted.
    bool IsOtherFileSystem(dev_t device) const { return m_walked.size() == 1 || device != m_device; }

    bool WalkEntries(const FolderEntries& entries, const std::string& prefix)
    {
        bool enterMore = true;
        for (const std::string& name : entries.folders)
        {
            const std::string path = prefix + name;
            const wxString shown = FromFsName(path);
            if (shown.empty())
                continue;
            const wxDirTraverseResult answer = m_sink.OnDir(shown);
            if (answer == wxDIR_STOP)
            {
                enterMore = false;
                break;
            }
            // An unreadable sub-folder is skipped; only the sink can end the walk.
            if (answer == wxDIR_CONTINUE && !Walk(path) && m_ended)
                return false;
        }
        if (enterMore)
            for (const std::string& name : entries.linkedFolders)
                m_linked.push_back(prefix + name);
        for (const std::string& name : entries.files)
        {
            const wxString shown = FromFsName(prefix + name);
            if (!shown.empty() && m_sink.OnFile(shown) == wxDIR_STOP)
            {
                m_ended = true;
                return false;
            }
        }
        return true;
    }

    // "" for a name the file-name encoding cannot show; such an entry could not be opened
    // by its shown path either, so the walk passes over it.
    static wxString FromFsName(const std::string& path) { return wxString(path.c_str(), *wxConvFileName); }

    wxDirTraverser& m_sink;
    std::set<FolderId> m_walked;
    std::deque<std::string> m_linked;
    FolderId m_fileSystemRoot{0, 0};
    dev_t m_device = 0;
    bool m_ended = false;
};
}  // namespace

wxDirTraverserMp3::wxDirTraverserMp3(std::deque<wxString>& files, bool recursive, const std::atomic<bool>* stop)
    : m_files(files), m_recursive(recursive), m_stop(stop)
{
}

bool wxDirTraverserMp3::Stopped() const
{
    return m_stop && m_stop->load(std::memory_order_relaxed);
}

wxDirTraverseResult wxDirTraverserMp3::OnFile(const wxString& path)
{
    // A save's working copy is never a track of its own; one a killed save left goes.
    if (IsSaveTemporary(path))
        RemoveStaleSaveTemporary(std::string(path.fn_str().data()));
    else if (KindOfExtension(LowerExtension(path)) != MusicKind::None)
        m_files.push_back(path);
    return Stopped() ? wxDIR_STOP : wxDIR_CONTINUE;
}

wxDirTraverseResult wxDirTraverserMp3::OnDir(const wxString&)
{
    return Stopped() || !m_recursive ? wxDIR_STOP : wxDIR_CONTINUE;
}

bool WalkFolderTree(const wxString& root, wxDirTraverser& sink)
{
    return TreeWalk(sink).WalkAll(std::string(root.fn_str().data()));
}

std::vector<size_t> OrdinalOrder(const std::deque<wxString>& paths)
{
    // Sorted through an index: sorting the strings themselves would copy each one many times
    // over, since wxString cannot be moved.
    std::vector<size_t> order(paths.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::sort(order.begin(), order.end(), [&paths](size_t a, size_t b) { return paths[a] < paths[b]; });
    return order;
}

std::vector<wxString> TakeInOrder(std::deque<wxString>& paths, const std::vector<size_t>& order)
{
    // Moved by swapping, for the same reason.
    std::vector<wxString> ordered(order.size());
    for (size_t i = 0; i < order.size(); ++i)
        ordered[i].swap(paths[order[i]]);
    paths.clear();
    return ordered;
}

std::vector<wxString> CollectMusicFiles(const wxString& root, bool recursive, const std::atomic<bool>* stop)
{
    std::deque<wxString> found;
    wxDirTraverserMp3 collector(found, recursive, stop);
    WalkFolderTree(root, collector);
    return TakeInOrder(found, OrdinalOrder(found));
}
