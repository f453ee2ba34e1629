#pragma once
// Where the update check asks and where a newer version is downloaded: build settings.

#include <wx/string.h>

struct UpdateLinks
{
    wxString endpoint;  // base address; the check asks it for "/version.php"
    wxString downloadPrefix;
    wxString downloadSuffix;
};

// The build's settings. KESTREL_UPDATE_URL in the environment replaces the endpoint, for a
// mirror or a test server.
UpdateLinks BuiltInUpdateLinks();
