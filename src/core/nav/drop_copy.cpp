#include "core/nav/drop_copy.h"

#include <sys/stat.h>

#include <wx/intl.h>

#include "core/nav/dropped_paths.h"
#include "core/ops/organize_executor.h"

namespace
{

// Two names of one file: the same path, or another way to it (a link, a linked folder).
bool SameFile(const wxString& a, const wxString& b)
{
    if (NormalizedPath(a) == NormalizedPath(b))
        return true;
    struct stat first, second;
    return ::stat(a.fn_str(), &first) == 0 && ::stat(b.fn_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

OrganizeAction RowAction(size_t row, const wxString& source, const wxString& destination)
{
    const size_t slash = source.find_last_of(wxUniChar('/'));
    if (!source.StartsWith(wxS("/")) || slash + 1 == source.length())
        return OrganizeAction{OrganizeActionKind::Fail, row, source, wxString(), _("Not the full path of a file.")};
    const wxString folder = destination.EndsWith(wxS("/")) ? destination : destination + wxS("/");
    const wxString target = folder + source.substr(slash + 1);
    // Copying a file onto itself would replace it with itself at best; it is there already.
    const OrganizeActionKind kind = SameFile(source, target) ? OrganizeActionKind::InPlace : OrganizeActionKind::Copy;
    return OrganizeAction{kind, row, source, target, wxString()};
}

}  // namespace

OrganizePlan BuildDropCopyPlan(const std::vector<wxString>& sources, const wxString& destination)
{
    OrganizePlan plan;
    plan.rowCount = sources.size();
    for (size_t row = 0; row < sources.size(); ++row)
        plan.actions.push_back(RowAction(row, sources[row], destination));
    plan.targetFolders.insert(NormalizedPath(destination));
    return plan;
}

int DropCopyPercent(size_t started, size_t total)
{
    if (total == 0)
        return 100;
    return int(double(started) * 100.0 / double(total));
}

int RunDropCopy(const wxString& droppedText, const wxString& destination, const std::function<void(int)>& progress,
                const std::atomic<bool>& cancel, const FileSystemCalls& calls)
{
    const OrganizePlan plan = BuildDropCopyPlan(DroppedPaths(droppedText), destination);
    size_t started = 0;
    OrganizeObserver observer;
    observer.progress = [&](int) {
        if (progress)
            progress(DropCopyPercent(++started, plan.rowCount));
    };
    // Nothing is moved, so no folder can be emptied.
    return RunOrganizePlan(plan, false, observer, cancel, calls).errorCount;
}
