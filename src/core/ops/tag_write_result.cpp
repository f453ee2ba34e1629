/*
 * Builds the per-file result of a tag write. After a successful save the values come from the
 * format just saved. After a failure they come from a fresh read of the file, and an unreadable
 * file gets none at all.
 */
#include "core/ops/tag_write_result.h"

#include <wx/intl.h>

namespace
{

TagValues ValuesOnDisk(const wxString& path, int tagVersion)
{
    // A separate open reads the file as it now stands, apart from the in-memory format whose save
    // failed; if it cannot be opened, the fields show empty.
    const std::unique_ptr<MusicFormat> fresh = MusicFile(path).OpenFormat(tagVersion);
    return fresh ? ReadTagValues(*fresh) : TagValues();
}

}  // namespace

TagWriteResult SaveAndReadBack(MusicFormat& format, const wxString& path, int tagVersion)
{
    if (!format.Save())
    {
        wxString why = format.SaveError();
        // A save that gives no reason still gets a message, so a failed save never reports an
        // empty one.
        if (why.empty())
            why = _("The tag could not be saved.");
        return FailedWrite(path, tagVersion, why);
    }
    // A successful Save re-reads the file, so the getters already show what is stored.
    return TagWriteResult{path, true, wxString(), ReadTagValues(format)};
}

TagWriteResult FailedWrite(const wxString& path, int tagVersion, const wxString& message)
{
    return TagWriteResult{path, false, message, ValuesOnDisk(path, tagVersion)};
}

TagWriteResult UnreadableWrite(const wxString& path)
{
    return TagWriteResult{path, false, _("This file could not be read safely, so Kestrel leaves it alone."),
                          TagValues()};
}

bool AllSaved(const std::vector<TagWriteResult>& results)
{
    // An empty list counts as all saved.
    for (const TagWriteResult& result : results)
        if (!result.ok)
            return false;
    return true;
}
