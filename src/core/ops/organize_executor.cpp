#include "core/ops/organize_executor.h"

#include <cerrno>
#include <cstring>
#include <unordered_map>

#include <sys/stat.h>
#include <unistd.h>

#include <wx/intl.h>

namespace
{

wxString ParentFolder(const wxString& path)
{
    const size_t slash = path.find_last_of(wxUniChar('/'));
    return slash == wxString::npos || slash == 0 ? wxString(wxS("/")) : path.substr(0, slash);
}

class RowRunner
{
public:
    RowRunner(const OrganizePlan& plan, bool removeEmptyFolders, const FileSystemCalls& calls)
        : m_plan(plan), m_removeEmptyFolders(removeEmptyFolders), m_calls(calls)
    {
        if (!removeEmptyFolders)
            return;
        std::unordered_map<wxString, size_t, TextHash> slotOf;
        m_sourceFolderOf.resize(plan.actions.size());
        for (size_t i = 0; i < plan.actions.size(); ++i)
        {
            if (plan.actions[i].kind != OrganizeActionKind::Move)
                continue;
            const wxString folder = ParentFolder(plan.actions[i].from);
            const auto slot = slotOf.emplace(NormalizedPath(folder), m_sourceFolders.size());
            if (slot.second)
                m_sourceFolders.push_back(SourceFolder{folder, 0});
            m_sourceFolderOf[i] = slot.first->second;
            ++m_sourceFolders[slot.first->second].movesLeft;
        }
    }

    // Runs the actions [first, last) of one row.
    OrganizeRowResult Run(size_t first, size_t last)
    {
        // The row's last action is its transfer; the ones before it create its folders.
        const OrganizeAction& transfer = m_plan.actions[last - 1];
        OrganizeRowResult result;
        result.row = transfer.row;
        result.kind = transfer.kind;
        result.source = transfer.from;
        result.target = transfer.to;
        for (size_t i = first; i + 1 < last; ++i)
            if (!CreateFolder(m_plan.actions[i].to, result))
                return result;
        Transfer(last - 1, result);
        return result;
    }

    // Called when the run ends, stopped or not. A folder the run made that is still empty
    // holds no file of the run: every row filed into it failed (or never started), and a failed
    // row leaves nothing of its own behind. Deepest first, since a folder was made after the
    // one above it; rmdir only ever removes an empty folder.
    void RemoveEmptyCreatedFolders()
    {
        for (auto folder = m_createdFolders.rbegin(); folder != m_createdFolders.rend(); ++folder)
            ::rmdir(folder->fn_str());
    }

private:
    bool CreateFolder(const wxString& folder, OrganizeRowResult& result)
    {
        if (::mkdir(folder.fn_str(), 0777) == 0)
        {
            m_createdFolders.push_back(folder);
            return true;
        }
        if (errno == EEXIST && IsFolder(folder))
            return true;
        const int error = errno;
        m_failedFolders.insert(NormalizedPath(folder));
        result.message = _("Cannot create the folder ") + folder + wxS(": ") + wxString::FromUTF8(std::strerror(error));
        return false;
    }

    static bool IsFolder(const wxString& folder)
    {
        struct stat st;
        return ::stat(folder.fn_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }

    // A folder that an earlier row failed to create is not tried again for each later row.
    const wxString* FailedFolderAbove(const wxString& target) const
    {
        const wxString key = NormalizedPath(target);
        for (const wxString& folder : m_failedFolders)
            if (key.StartsWith(folder + wxS("/")))
                return &folder;
        return nullptr;
    }

    void Transfer(size_t actionIndex, OrganizeRowResult& result)
    {
        const OrganizeAction& action = m_plan.actions[actionIndex];
        switch (action.kind)
        {
        case OrganizeActionKind::InPlace: result.ok = true; return;
        case OrganizeActionKind::Fail: result.message = action.reason; return;
        default: break;
        }
        TransferResult done;
        if (const wxString* folder = FailedFolderAbove(action.to))
            done.message = _("Cannot create the folder ") + *folder;
        else if (action.kind == OrganizeActionKind::Copy)
            done = CopyFileReplacing(action.from, action.to, false, m_calls);
        else
            done = MoveFileReplacing(action.from, action.to, m_calls);
        result.ok = done.ok;
        result.message = done.message;
        if (action.kind == OrganizeActionKind::Move && m_removeEmptyFolders)
            RemoveIfEmptied(m_sourceFolders[m_sourceFolderOf[actionIndex]], done.ok);
    }

    struct SourceFolder
    {
        wxString path;
        size_t movesLeft;  // moves of the run out of this folder not yet done
    };

    // Called after every move out of `folder`. While a later file of the run still sits in
    // the folder it cannot be empty, so only the last move out of it tries to remove it; when
    // that move failed, its file is still there.
    void RemoveIfEmptied(SourceFolder& folder, bool moved)
    {
        if (--folder.movesLeft > 0 || !moved || m_plan.targetFolders.count(NormalizedPath(folder.path)))
            return;
        // rmdir only ever removes an empty folder; anything else left inside keeps it.
        ::rmdir(folder.path.fn_str());
    }

    const OrganizePlan& m_plan;
    bool m_removeEmptyFolders;
    const FileSystemCalls& m_calls;
    PathSet m_failedFolders;
    std::vector<wxString> m_createdFolders;     // by this run, in the order made
    std::vector<SourceFolder> m_sourceFolders;  // the folders moves of the run empty
    std::vector<size_t> m_sourceFolderOf;       // per move action: its entry in m_sourceFolders
};

}  // namespace

int OrganizeProgressPercent(size_t index, size_t count)
{
    if (count == 0 || index + 1 >= count)
        return 100;
    return int(index * 100 / count);
}

OrganizeOutcome RunOrganizePlan(const OrganizePlan& plan, bool removeEmptyFolders, const OrganizeObserver& observer,
                                const std::atomic<bool>& stop, const FileSystemCalls& calls)
{
    OrganizeOutcome outcome;
    RowRunner runner(plan, removeEmptyFolders, calls);
    size_t first = 0;
    size_t rowsStarted = 0;
    while (first < plan.actions.size())
    {
        if (stop.load())
        {
            outcome.stopped = true;
            break;
        }
        size_t last = first + 1;
        while (last < plan.actions.size() && plan.actions[last].row == plan.actions[first].row)
            ++last;
        if (observer.progress)
            observer.progress(OrganizeProgressPercent(rowsStarted, plan.rowCount));
        OrganizeRowResult result = runner.Run(first, last);
        if (!result.ok)
            ++outcome.errorCount;
        if (observer.rowDone)
            observer.rowDone(result);
        outcome.rows.push_back(std::move(result));
        ++rowsStarted;
        first = last;
    }
    runner.RemoveEmptyCreatedFolders();
    return outcome;
}
