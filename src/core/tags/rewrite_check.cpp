#include "core/tags/rewrite_check.h"

#include <wx/translation.h>

namespace
{
// Room a format may leave in a rewritten tag beyond its fields (headers of fields, padding):
// TagLib pads up to a few kilobytes; a file grown far beyond that has a fault behind it.
constexpr uint64_t paddingAllowance = 1024 * 1024;
}  // namespace

bool RewriteKeepsTheAudio(const SaveTarget& target, int written, const TagWriter& writer, wxString& error)
{
    const FileBytes before(target.lock.Fd());
    const FileBytes after(written);
    const ContainerLayout layout = ReadContainerLayout(target.kind, after);
    if (layout.fault == LayoutFault::Damaged || layout.fault == LayoutFault::Unknown ||
        layout.badPages > target.layout.badPages || !SameAudio(target.layout, before, layout, after))
    {
        error = wxGetTranslation(wxS("Saving the tag would have changed the audio; the file was left as it was."));
        return false;
    }
    if (after.Size() > before.Size() + writer.TagBytes() + paddingAllowance)
    {
        error = wxGetTranslation(wxS("Saving the tag would have grown the file far beyond the tag; the file was left "
                                     "as it was."));
        return false;
    }
    return true;
}
