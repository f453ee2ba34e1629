/*
 * Tells a save whether its locked file is still the one at its path, unchanged since the save
 * began.
 */
#include "core/tags/save_target.h"

#include <wx/translation.h>

bool SaveTarget::Unchanged(wxString& error) const
{
    FileIdentity now;
    struct stat atPath;
    if (lock.Current(now) && now == identity && stat(path.c_str(), &atPath) == 0 &&
        identity.SameFile(FileIdentity::Of(atPath)))
        return true;
    error = wxGetTranslation(wxS("The file changed while it was being saved."));
    return false;
}
