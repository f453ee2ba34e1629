/*
 * Builds the update addresses from build-time settings; a non-empty KESTREL_UPDATE_URL environment
 * variable replaces only the endpoint.
 */
#include "gui/app/update_links.h"

#include <wx/utils.h>

UpdateLinks BuiltInUpdateLinks()
{
    UpdateLinks links;
    links.endpoint = wxString::FromUTF8(KESTREL_UPDATE_URL);
    links.downloadPrefix = wxString::FromUTF8(KESTREL_DOWNLOAD_PREFIX);
    links.downloadSuffix = wxString::FromUTF8(KESTREL_DOWNLOAD_SUFFIX);
    wxString endpoint;
    if (wxGetEnv(wxS("KESTREL_UPDATE_URL"), &endpoint) && !endpoint.empty())
        links.endpoint = endpoint;
    return links;
}
