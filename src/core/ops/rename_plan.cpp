#include "core/ops/rename_plan.h"

#include <cerrno>
#include <set>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/intl.h>

#include "core/app/file_name_encoding.h"
#include "core/ops/no_replace_rename.h"

namespace
{

// A new name must name a file in the folder it comes from: a slash (from a replacement text
// edited by hand into the settings) would move the file elsewhere.
bool IsSingleFileName(const wxString& name)
{
    return !name.empty() && name != wxS(".") && name != wxS("..") && name.find(wxUniChar('/')) == wxString::npos;
}

TransferResult NotAFileName()
{
    return TransferResult{false, _("The new name is not a file name.")};
}

bool IsOnDisk(const wxString& path)
{
    struct stat info;
    return ::lstat(path.fn_str(), &info) == 0;
}

// The names on disk as they will be while the batch runs: disk, plus what earlier entries
// created, minus what they renamed away.
class PlannedNames
{
public:
    bool Exists(const wxString& path) const
    {
        return m_created.count(path) > 0 || (m_removed.count(path) == 0 && IsOnDisk(path));
    }
    // A name that a file system ignoring case resolves to the source itself.
    bool IsSourceItself(const wxString& from, const wxString& to) const
    {
        return m_created.count(to) == 0 && m_removed.count(to) == 0 && IsSameFileInOtherCase(from, to);
    }
    void Rename(const wxString& from, const wxString& to)
    {
        m_created.erase(from);
        m_removed.insert(from);
        m_removed.erase(to);
        m_created.insert(to);
    }

private:
    std::set<wxString> m_created;
    std::set<wxString> m_removed;
};

// The folder of the files a pass renames, open while the entries stay in it (the rows of one
// folder come together), so that each rename names the file by that descriptor.
class OpenFolder
{
public:
    OpenFolder() = default;
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;
    ~OpenFolder() { Close(); }

    // The descriptor of the folder `path` (file-system bytes), or AT_FDCWD when it cannot be
    // opened: the rename by full paths then fails as it would have.
    int Of(std::string_view path)
    {
        if (m_fd < 0 || path != m_path)
        {
            Close();
            m_path.assign(path);
            m_fd = ::open(m_path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        }
        return m_fd < 0 ? AT_FDCWD : m_fd;
    }

private:
    void Close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

    std::string m_path;
    int m_fd = -1;
};

// Renames one entry whose new name is a file name, by its folder's descriptor.
TransferResult RenameEntryFile(const RenameEntry& entry, OpenFolder& folder, std::string& from, std::string& to)
{
    from.clear();
    to.clear();
    if (!AppendFileSystemName(from, entry.oldPath) || !AppendFileSystemName(to, entry.newPath))
        return RenameFailure(EILSEQ);
    const size_t slash = from.rfind('/');
    // Both paths name the same folder by construction; a path of another shape goes whole.
    if (slash == std::string::npos || slash == 0 || to.compare(0, slash + 1, from, 0, slash + 1) != 0 ||
        to.find('/', slash + 1) != std::string::npos)
        return RenameNoReplaceAt(AT_FDCWD, from.c_str(), to.c_str(), entry.oldPath, entry.newPath);
    const int fd = folder.Of(std::string_view(from).substr(0, slash));
    const size_t skip = fd == AT_FDCWD ? 0 : slash + 1;
    return RenameNoReplaceAt(fd, from.c_str() + skip, to.c_str() + skip, entry.oldPath, entry.newPath);
}

}  // namespace

std::vector<RenameEntry> PlanRenames(const std::vector<RowCells>& rows, const RenameSettings& settings)
{
    std::vector<RenameEntry> entries;
    entries.reserve(rows.size());
    for (const RowCells& cells : rows)
    {
        RenameEntry entry;
        entry.oldName = cells[ColName];
        entry.newName = BuildNewFileName(cells, settings);
        const wxString folder = cells[ColPath] + wxS("/");
        entry.oldPath = folder + entry.oldName;
        entry.newPath = folder + entry.newName;
        entry.missesTag = PatternMissesTag(cells, settings.pattern);
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<RenameOutcome> ApplyRenames(const std::vector<RenameEntry>& entries, const std::vector<bool>& checked)
{
    std::vector<RenameOutcome> outcomes(entries.size());
    OpenFolder folder;
    std::string from;
    std::string to;
    for (size_t i = 0; i < entries.size() && i < checked.size(); ++i)
    {
        if (!checked[i])
            continue;
        const RenameEntry& entry = entries[i];
        outcomes[i].attempted = true;
        outcomes[i].result =
            IsSingleFileName(entry.newName) ? RenameEntryFile(entry, folder, from, to) : NotAFileName();
    }
    return outcomes;
}

std::vector<TransferResult> PredictRenames(const std::vector<RenameEntry>& entries)
{
    std::vector<TransferResult> predictions;
    predictions.reserve(entries.size());
    PlannedNames names;
    for (const RenameEntry& entry : entries)
    {
        TransferResult prediction{true, wxString()};
        if (!IsSingleFileName(entry.newName))
            prediction = NotAFileName();
        else if (!names.Exists(entry.oldPath))
            prediction = RenameFailure(ENOENT);
        else if (entry.oldPath == entry.newPath)
            prediction = TransferResult{true, wxString()};
        else if (IsNameTooLong(entry.newPath))
            prediction = RenameFailure(ENAMETOOLONG);
        else if (names.Exists(entry.newPath) && !names.IsSourceItself(entry.oldPath, entry.newPath))
            prediction = RenameFailure(EEXIST);
        else
            names.Rename(entry.oldPath, entry.newPath);
        predictions.push_back(prediction);
    }
    return predictions;
}
