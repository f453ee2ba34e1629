#include "core/ops/organize_plan.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <unordered_map>

#include <sys/stat.h>
#include <unistd.h>

#include <wx/intl.h>

#include "core/ops/file_transfer.h"
#include "core/ops/organize_target.h"

namespace
{

struct FileIdentity
{
    bool exists = false;
    bool isFolder = false;
};

FileIdentity Identify(const wxString& path)
{
    struct stat st;
    if (stat(path.fn_str(), &st) != 0)
        return FileIdentity();
    return FileIdentity{true, S_ISDIR(st.st_mode)};
}

// The path itself, a link not followed: a link whose file is gone can still be moved.
bool Exists(const wxString& path)
{
    struct stat st;
    return ::lstat(path.fn_str(), &st) == 0;
}

// Lengths as the system calls see them: bytes of the file-name encoding.
size_t ByteLength(const wxString& text)
{
    return std::strlen(text.fn_str().data());
}

// No encoding of file names takes more than four bytes for one character: a name that is
// short enough at that rate needs no conversion to be measured.
size_t MostBytes(const wxString& text)
{
    return text.length() * 4;
}

wxString LastName(const wxString& path)
{
    return path.AfterLast(wxUniChar('/'));
}

// The longest path a system call takes, its terminating zero not counted.
constexpr size_t kLongestPath = PATH_MAX - 1;

// The four tags that decide where a row goes: rows of one album share their folders. Points
// into the row, which outlives the plan builder.
struct FolderTags
{
    const OrganizeRow* row;

    bool operator==(const FolderTags& o) const
    {
        return row->artist == o.row->artist && row->album == o.row->album && row->year == o.row->year &&
               row->genre == o.row->genre;
    }
};

struct FolderTagsHash
{
    size_t operator()(const FolderTags& t) const
    {
        const TextHash hash;
        return hash(t.row->artist) ^ (hash(t.row->album) * 3) ^ (hash(t.row->year) * 5) ^ (hash(t.row->genre) * 7);
    }
};

// Where the rows with one set of folder tags go, worked out for the first of them.
struct FolderChain
{
    std::vector<wxString> folders;  // from the destination down
    wxString problem;               // why rows filed here fail; empty when they can be filed
    bool creationPlanned = false;
    long longestName = -1;    // of the file system the files land on; -1 for no limit
    size_t folderBytes = 0;   // length of the target folder's path
    bool lastExists = false;  // the target folder was there when planning started
    size_t longestNameFitting = 0;
};

class PlanBuilder
{
public:
    PlanBuilder(const std::vector<OrganizeRow>& rows, OrganizeMode mode, const OrganizeTargetBuilder& targets,
                OrganizeSourceCheck sources)
        : m_rows(rows), m_mode(mode), m_targets(targets), m_sourceCheck(sources)
    {
        for (const OrganizeRow& row : rows)
            m_sources.insert(NormalizedPath(row.SourcePath()));
    }

    void AddRow(size_t index)
    {
        const OrganizeRow& row = m_rows[index];
        FolderChain& chain = ChainOf(row);
        const wxString source = row.SourcePath();
        const wxString target = chain.folders.back() + wxS("/") + row.name;
        const wxString targetKey = NormalizedPath(target);
        const wxString problem = RowProblem(row, chain, source, target, targetKey);
        if (!problem.empty())
            return Fail(index, source, target, problem);
        m_claimedTargets.insert(targetKey);
        // A file already filed where the pattern puts it stays. (Another path to the same file,
        // through a link, is harmless too: a rename onto itself does nothing, and a copy is
        // written beside the target before it replaces it.)
        if (targetKey == NormalizedPath(source))
            return Add(OrganizeActionKind::InPlace, index, source, target);
        if (!chain.creationPlanned)
        {
            for (size_t level = 1; level < chain.folders.size(); ++level)
            {
                const wxString& folder = chain.folders[level];
                const wxString key = NormalizedPath(folder);
                m_claimedFolders.insert(key);
                if (!Folder(folder, key).exists && m_plannedFolders.insert(key).second)
                    Add(OrganizeActionKind::CreateFolder, index, wxString(), folder);
            }
            chain.creationPlanned = true;
        }
        Add(m_mode == OrganizeMode::Move ? OrganizeActionKind::Move : OrganizeActionKind::Copy, index, source, target);
    }

    OrganizePlan Take()
    {
        m_plan.rowCount = m_rows.size();
        return std::move(m_plan);
    }

private:
    // Why the row cannot be filed, as far as can be known without writing; empty when it can.
    wxString RowProblem(const OrganizeRow& row, const FolderChain& chain, const wxString& source,
                        const wxString& target, const wxString& targetKey)
    {
        if (m_claimedTargets.count(targetKey))
            return _("An earlier file of this run is already filed under this name.");
        if (m_claimedFolders.count(targetKey))
            return _("An earlier file of this run is filed in a folder of this name.");
        if (m_sourceCheck == OrganizeSourceCheck::Look && !Exists(source))
            return _("The file no longer exists.");
        if (targetKey == NormalizedPath(source))
            return wxString();
        if (m_sources.count(targetKey))
            return _("Another file of this run is in the way under this name.");
        if (!chain.problem.empty())
            return chain.problem;
        // Once a row files into the chain its folders are claimed, and no later target can be one.
        if (!chain.creationPlanned)
            for (size_t level = 1; level < chain.folders.size(); ++level)
                if (m_claimedTargets.count(NormalizedPath(chain.folders[level])))
                    return _("An earlier file of this run is filed under the name of the folder ") +
                           chain.folders[level];
        // The name is measured only when its length could matter.
        if (MostBytes(row.name) > chain.longestNameFitting)
        {
            const size_t nameBytes = ByteLength(row.name);
            if (chain.longestName >= 0 && nameBytes > size_t(chain.longestName))
                return _("The file name is too long for the target's file system.");
            // A copy is first written beside the target under a temporary name.
            if (chain.folderBytes + 1 + std::max(nameBytes, kTransferTempNameLength) > kLongestPath)
                return _("The target's path is too long.");
        }
        // Only a folder that was there can already hold something under the file's name.
        struct stat st;
        if (chain.lastExists && ::lstat(target.fn_str(), &st) == 0 && S_ISDIR(st.st_mode))
            return _("A folder is in the way of the file.");
        return wxString();
    }

    FolderChain& ChainOf(const OrganizeRow& row)
    {
        const FolderTags tags{&row};
        auto known = m_chains.find(tags);
        if (known != m_chains.end())
            return known->second;
        FolderChain chain{m_targets.FolderChain(row), wxString(), false};
        size_t deepestExisting = 0;
        for (size_t level = 0; level < chain.folders.size(); ++level)
        {
            const wxString key = NormalizedPath(chain.folders[level]);
            m_plan.targetFolders.insert(key);
            const FileIdentity& id = Folder(chain.folders[level], key);
            if (chain.problem.empty() && level == 0 && !id.isFolder)
                chain.problem = _("The destination folder does not exist.");
            else if (chain.problem.empty() && id.exists && !id.isFolder)
                chain.problem = _("A file is in the way of the folder ") + chain.folders[level];
            if (id.isFolder && deepestExisting + 1 == level)
                deepestExisting = level;
        }
        chain.lastExists = deepestExisting + 1 == chain.folders.size();
        chain.folderBytes = ByteLength(chain.folders.back());
        chain.longestNameFitting = LongestNameFitting(chain);
        if (chain.problem.empty())
            CheckNewFolderNames(chain, deepestExisting);
        return m_chains.emplace(tags, std::move(chain)).first->second;
    }

    // The longest file name, in bytes, that fits both the file system's limit for one name
    // and, with the folder and a separator, the longest path; 0 when a temporary copy's name
    // does not fit.
    static size_t LongestNameFitting(const FolderChain& chain)
    {
        if (chain.folderBytes + 1 + kTransferTempNameLength > kLongestPath)
            return 0;
        const size_t pathRoom = kLongestPath - chain.folderBytes - 1;
        return chain.longestName >= 0 ? std::min(size_t(chain.longestName), pathRoom) : pathRoom;
    }

    // The folders below the deepest existing one are made on its file system, under its limit
    // for one name; no path may be longer than the system calls take.
    void CheckNewFolderNames(FolderChain& chain, size_t deepestExisting)
    {
        chain.longestName = ::pathconf(chain.folders[deepestExisting].fn_str(), _PC_NAME_MAX);
        for (size_t level = deepestExisting + 1; level < chain.folders.size(); ++level)
        {
            const wxString& folder = chain.folders[level];
            if (chain.longestName >= 0 && ByteLength(LastName(folder)) > size_t(chain.longestName))
                chain.problem = _("A folder name is too long for the file system: ") + LastName(folder);
            else if (ByteLength(folder) > kLongestPath)
                chain.problem = _("The target's path is too long.");
            if (!chain.problem.empty())
                return;
        }
    }

    // A folder as it was when planning started; each one is looked at only once.
    const FileIdentity& Folder(const wxString& folder, const wxString& key)
    {
        auto known = m_folderIds.find(key);
        if (known == m_folderIds.end())
            known = m_folderIds.emplace(key, Identify(folder)).first;
        return known->second;
    }

    void Add(OrganizeActionKind kind, size_t row, const wxString& from, const wxString& to,
             const wxString& reason = wxString())
    {
        m_plan.actions.push_back(OrganizeAction{kind, row, from, to, reason});
    }

    void Fail(size_t row, const wxString& from, const wxString& to, const wxString& reason)
    {
        Add(OrganizeActionKind::Fail, row, from, to, reason);
    }

    const std::vector<OrganizeRow>& m_rows;
    OrganizeMode m_mode;
    const OrganizeTargetBuilder& m_targets;
    OrganizeSourceCheck m_sourceCheck;
    OrganizePlan m_plan;
    PathSet m_sources;         // every source of the run: not to be overwritten by another row
    PathSet m_claimedTargets;  // targets claimed by earlier rows
    PathSet m_claimedFolders;  // folders earlier rows file into
    PathSet m_plannedFolders;  // folders the plan already creates
    std::unordered_map<wxString, FileIdentity, TextHash> m_folderIds;
    std::unordered_map<FolderTags, FolderChain, FolderTagsHash> m_chains;
};

}  // namespace

wxString NormalizedPath(const wxString& path)
{
    if (path.find(wxS("//")) == wxString::npos && (path.length() < 2 || path.Last() != '/'))
        return path;
    wxString normal;
    normal.reserve(path.length());
    for (wxUniChar c : path)
    {
        if (c == '/' && !normal.empty() && normal.Last() == '/')
            continue;
        normal += c;
    }
    if (normal.length() > 1 && normal.Last() == '/')
        normal.RemoveLast();
    return normal;
}

OrganizePlan BuildOrganizePlan(const std::vector<OrganizeRow>& rows, const wxString& pattern,
                               const wxString& destination, OrganizeMode mode, const wxString& replacement,
                               OrganizeSourceCheck sources)
{
    if (pattern.empty())
        return OrganizePlan();
    const OrganizeTargetBuilder targets(pattern, destination, replacement);
    PlanBuilder builder(rows, mode, targets, sources);
    for (size_t i = 0; i < rows.size(); ++i)
        builder.AddRow(i);
    return builder.Take();
}
