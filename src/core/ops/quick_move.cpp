/*
 * Checks the folder remembered for quick move, and returns either the folder to file into or a
 * message for the user.
 */
#include "core/ops/quick_move.h"

#include <sys/stat.h>

#include <wx/intl.h>

#include "core/ops/ops_settings.h"

QuickMoveFolder CheckQuickMoveFolder(const wxString& remembered)
{
    struct stat st;
    // An empty text, a failing stat and a path that is not a folder all give the same message.
    if (remembered.empty() || ::stat(remembered.fn_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return QuickMoveFolder{false, wxString(), _("No such directory. Please use 'Move to...' button.")};
    return QuickMoveFolder{true, remembered, wxString()};
}

QuickMoveFolder FindQuickMoveFolder()
{
    return CheckQuickMoveFolder(ReadQuickMoveFolder());
}
