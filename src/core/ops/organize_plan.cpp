#include "core/ops/organize_plan.h"

#include <sys/stat.h>

#include <wx/intl.h>

#include "core/ops/organize_target.h"

namespace {

struct FileIdentity
{
    bool exists = false;
    bool isFolder = false;
    dev_t device = 0;
    ino_t inode = 0;
};

FileIdentity Identify(const wxString& path)
{
    FileIdentity id;
    struct stat st;
    if (stat(path.fn_str(), &st) == 0) {
        id.exists = true;
        id.isFolder = S_ISDIR(st.st_mode);
        id.device = st.st_dev;
        id.inode = st.st_ino;
    }
    return id;
}

bool SameFile(const FileIdentity& a, const FileIdentity& b)
{
    return a.exists && b.exists && a.device == b.device && a.inode == b.inode;
}

class PlanBuilder
{
public:
    PlanBuilder(const std::vector<OrganizeRow>& rows, OrganizeMode mode) : m_rows(rows), m_mode(mode)
    {
        for (const OrganizeRow& row : rows)
            m_sources.insert(NormalizedPath(row.SourcePath()));
    }

    void AddRow(size_t index, const std::vector<wxString>& chain)
    {
        const OrganizeRow& row = m_rows[index];
        const wxString source = row.SourcePath();
        const wxString target = chain.back() + wxS("/") + row.name;
        const wxString targetKey = NormalizedPath(target);
        for (const wxString& folder : chain)
            m_plan.targetFolders.insert(NormalizedPath(folder));

        const FileIdentity sourceId = Identify(source);
        const FileIdentity targetId = Identify(target);
        if (!sourceId.exists || sourceId.isFolder)
            return Fail(index, source, target, _("The file does not exist."));
        if (m_targets.count(targetKey))
            return Fail(index, source, target, _("An earlier file of this run is already filed under this name."));
        m_targets.insert(targetKey);
        if (SameFile(sourceId, targetId))
            return Add(OrganizeActionKind::InPlace, index, source, target);
        if (m_sources.count(targetKey))
            return Fail(index, source, target, _("Another file of this run is in the way under this name."));
        if (!Identify(chain.front()).isFolder)
            return Fail(index, source, target, _("The destination folder does not exist."));
        for (size_t level = 1; level < chain.size(); ++level) {
            const FileIdentity folderId = Identify(chain[level]);
            if (folderId.exists && !folderId.isFolder)
                return Fail(index, source, target, _("A file is in the way of the folder ") + chain[level]);
        }
        for (size_t level = 1; level < chain.size(); ++level) {
            const wxString key = NormalizedPath(chain[level]);
            if (m_folders.insert(key).second && !Identify(chain[level]).exists)
                Add(OrganizeActionKind::CreateFolder, index, wxString(), chain[level]);
        }
        Add(m_mode == OrganizeMode::Move ? OrganizeActionKind::Move : OrganizeActionKind::Copy, index, source,
            target);
    }

    OrganizePlan Take()
    {
        m_plan.rowCount = m_rows.size();
        return std::move(m_plan);
    }

private:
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
    OrganizePlan m_plan;
    std::set<wxString> m_sources;  // every source of the run: not to be overwritten by another row
    std::set<wxString> m_targets;  // targets claimed by earlier rows
    std::set<wxString> m_folders;  // folders already looked at for creation
};

} // namespace

wxString NormalizedPath(const wxString& path)
{
    wxString normal;
    normal.reserve(path.length());
    for (wxUniChar c : path) {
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
    PlanBuilder builder(rows, mode);
    for (size_t i = 0; i < rows.size(); ++i)
        builder.AddRow(i, OrganizeFolderChain(rows[i], pattern, destination, replacement));
    return builder.Take();
}
