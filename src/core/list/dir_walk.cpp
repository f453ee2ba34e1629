#include "core/list/dir_walk.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <utility>

#include <dirent.h>
#include <sys/stat.h>

#include "core/tags/music_extension.h"
#include "core/tags/save_temporary.h"

namespace
{
// A folder by identity, so that one reached again through a link is recognised.
using FolderId = std::pair<dev_t, ino_t>;

struct FolderEntries
{
    std::vector<std::string> folders;
    std::vector<std::string> files;
};

bool IsDots(const char* name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// Splits the entries of an open folder into sub-folders and other files, following
// symbolic links to see what they point at. A link that leads nowhere is neither: there is
// no file behind it to list.
FolderEntries ReadEntries(DIR* folder, const std::string& prefix)
{
    FolderEntries entries;
    while (const dirent* entry = readdir(folder))
    {
        if (IsDots(entry->d_name))
            continue;
        bool isFolder = entry->d_type == DT_DIR;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN)
        {
            struct stat info;
            if (stat((prefix + entry->d_name).c_str(), &info) != 0)
                continue;
            isFolder = S_ISDIR(info.st_mode);
        }
        (isFolder ? entries.folders : entries.files).push_back(entry->d_name);
    }
    return entries;
}

class TreeWalk
{
public:
    explicit TreeWalk(wxDirTraverser& sink) : m_sink(sink) {}

    // False when the sink ended the walk or the folder could not be opened.
    bool Walk(const std::string& folder)
    {
        struct stat info;
        if (stat(folder.c_str(), &info) != 0)
            return false;
        const FolderId id(info.st_dev, info.st_ino);
        if (std::find(m_open.begin(), m_open.end(), id) != m_open.end())
            return true;
        DIR* handle = opendir(folder.c_str());
        if (!handle)
            return false;
        const std::string prefix = folder.back() == '/' ? folder : folder + '/';
        const FolderEntries entries = ReadEntries(handle, prefix);
        closedir(handle);

        m_open.push_back(id);
        const bool goOn = WalkEntries(entries, prefix);
        m_open.pop_back();
        return goOn;
    }

private:
    bool WalkEntries(const FolderEntries& entries, const std::string& prefix)
    {
        for (const std::string& name : entries.folders)
        {
            const std::string path = prefix + name;
            const wxString shown = FromFsName(path);
            if (shown.empty())
                continue;
            const wxDirTraverseResult answer = m_sink.OnDir(shown);
            if (answer == wxDIR_STOP)
                break;
            // An unreadable sub-folder is skipped; only the sink can end the walk.
            if (answer == wxDIR_CONTINUE && !Walk(path) && m_ended)
                return false;
        }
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
    std::vector<FolderId> m_open;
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
    return TreeWalk(sink).Walk(std::string(root.fn_str().data()));
}

std::vector<wxString> CollectMusicFiles(const wxString& root, bool recursive, const std::atomic<bool>* stop)
{
    std::deque<wxString> found;
    wxDirTraverserMp3 collector(found, recursive, stop);
    WalkFolderTree(root, collector);
    // Sorted through an index and moved by swapping: sorting the strings themselves would copy
    // each one many times over, since wxString cannot be moved.
    std::vector<size_t> order(found.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::sort(order.begin(), order.end(), [&found](size_t a, size_t b) { return found[a] < found[b]; });
    std::vector<wxString> files(found.size());
    for (size_t i = 0; i < order.size(); ++i)
        files[i].swap(found[order[i]]);
    return files;
}
