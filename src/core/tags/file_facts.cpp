/*
 * Builds the list of file facts shown for a path. It names the type through wxWidgets' MIME
 * database by extension and reads size and times with one statx call. Each fact that cannot be
 * read is still listed, as "Not available", except the type, which is left out.
 */
#include "core/tags/file_facts.h"

#include <fcntl.h>
#include <memory>
#include <sys/stat.h>

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/mimetype.h>

#include "core/tags/music_extension.h"

namespace
{

wxString NotAvailable()
{
    return _("Not available");
}

wxString TypeDescription(const wxString& path)
{
    // A path without an extension gives no type description, so ReadFileFacts leaves the Type row
    // out.
    const wxString extension = LowerExtension(path);
    if (extension.empty())
        return wxString();
    // The manager returns a new object or null for an unknown extension; the unique_ptr deletes it
    // either way.
    const std::unique_ptr<wxFileType> type(wxTheMimeTypesManager->GetFileTypeFromExtension(extension));
    wxString description;
    if (!type || !type->GetDescription(&description))
        return wxString();
    return description;
}

wxString TimeText(const struct statx_timestamp& stamp)
{
    // Only whole seconds are shown; the nanoseconds are dropped.
    return FileTimeText(wxDateTime(time_t(stamp.tv_sec)));
}

}  // namespace

wxString FileTimeText(const wxDateTime& time)
{
    const wxDateTime::Tm local = time.GetTm(wxDateTime::Local);
    // The month field counts from 0, hence the +1.
    return wxString::Format(_("%d/%d/%d at %d:%d:%d"), int(local.mon) + 1, int(local.mday), local.year, int(local.hour),
                            int(local.min), int(local.sec));
}

std::vector<PropertyText> ReadFileFacts(const wxString& path)
{
    std::vector<PropertyText> facts;
    const wxString type = TypeDescription(path);
    if (!type.empty())
        facts.push_back(PropertyText{_("Type"), type});

    struct statx st;
    const unsigned wanted = STATX_SIZE | STATX_ATIME | STATX_MTIME | STATX_BTIME;
    // Flags 0 make statx follow a symbolic link and report on the file it points to.
    const bool read = ::statx(AT_FDCWD, path.fn_str(), 0, wanted, &st) == 0;
    // A field counts only when statx succeeded and set its bit; a file system that records no
    // birth time leaves STATX_BTIME clear, so Creation reads "Not available".
    const auto has = [&](unsigned field) { return read && (st.stx_mask & field) != 0; };
    facts.push_back(PropertyText{
        _("Size"), has(STATX_SIZE) ? wxFileName::GetHumanReadableSize(wxULongLong(st.stx_size), NotAvailable(), 1)
                                   : NotAvailable()});
    facts.push_back(PropertyText{_("Last access"), has(STATX_ATIME) ? TimeText(st.stx_atime) : NotAvailable()});
    facts.push_back(PropertyText{_("Last modification"), has(STATX_MTIME) ? TimeText(st.stx_mtime) : NotAvailable()});
    facts.push_back(PropertyText{_("Creation"), has(STATX_BTIME) ? TimeText(st.stx_btime) : NotAvailable()});
    return facts;
}
