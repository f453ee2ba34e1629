#include "core/ops/organize_plan.h"

#include <unordered_map>

#include <sys/stat.h>

#include <wx/intl.h>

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
};

class PlanBuilder
{
public:
    PlanBuilder(const std::vector<OrganizeRow>& rows, OrganizeMode mode, const OrganizeTargetBuilder& targets)
        : m_rows(rows), m_mode(mode), m_targets(targets)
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

        if (!m_claimedTargets.insert(targetKey).second)
            return Fail(index, source, target, _("An earlier file of this run is already filed under this name."));
        // A file already filed where the pattern puts it stays. (Another path to the same file,
        // through a link, is harmless too: a rename onto itself does nothing, and a copy is
        // written beside the target before it replaces it.) A missing source is left to the
        // transfer, which reports it.
        if (targetKey == NormalizedPath(source))
            return Add(OrganizeActionKind::InPlace, index, source, target);
        if (m_sources.count(targetKey))
            return Fail(index, source, target, _("Another file of this run is in the way under this name."));
        if (!chain.problem.empty())
            return Fail(index, source, target, chain.problem);
        if (!chain.creationPlanned)
        {
            for (size_t level = 1; level < chain.folders.size(); ++level)
            {
                const wxString& folder = chain.folders[level];
                const wxString key = NormalizedPath(folder);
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
    FolderChain& ChainOf(const OrganizeRow& row)
    {
        const FolderTags tags{&row};
        auto known = m_chains.find(tags);
        if (known != m_chains.end())
            return known->second;
        FolderChain chain{m_targets.FolderChain(row), wxString(), false};
        for (size_t level = 0; level < chain.folders.size(); ++level)
        {
            const wxString key = NormalizedPath(chain.folders[level]);
            m_plan.targetFolders.insert(key);
            const FileIdentity& id = Folder(chain.folders[level], key);
            if (chain.problem.empty() && level == 0 && !id.isFolder)
                chain.problem = _("The destination folder does not exist.");
            else if (chain.problem.empty() && id.exists && !id.isFolder)
                chain.problem = _("A file is in the way of the folder ") + chain.folders[level];
        }
        return m_chains.emplace(tags, std::move(chain)).first->second;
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
    OrganizePlan m_plan;
    PathSet m_sources;         // every source of the run: not to be overwritten by another row
    PathSet m_claimedTargets;  // targets claimed by earlier rows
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
                               const wxString& destination, OrganizeMode mode, const wxString& replacement)
{
    if (pattern.empty())
        return OrganizePlan();
    const OrganizeTargetBuilder targets(pattern, destination, replacement);
    PlanBuilder builder(rows, mode, targets);
    for (size_t i = 0; i < rows.size(); ++i)
        builder.AddRow(i);
    return builder.Take();
}
