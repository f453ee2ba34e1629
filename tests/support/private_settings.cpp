#include "support/private_settings.h"

#include <wx/config.h>
#include <wx/utils.h>

PrivateSettings::PrivateSettings(const wxString& folder)
{
    m_hadConfigHome = wxGetEnv(wxS("XDG_CONFIG_HOME"), &m_previousConfigHome);
    wxSetEnv(wxS("XDG_CONFIG_HOME"), folder);
    Reopen();
}

PrivateSettings::~PrivateSettings()
{
    Reopen();
    if (m_hadConfigHome)
        wxSetEnv(wxS("XDG_CONFIG_HOME"), m_previousConfigHome);
    else
        wxUnsetEnv(wxS("XDG_CONFIG_HOME"));
}

void PrivateSettings::Reopen()
{
    // Set() hands back the store it replaces; deleting it without Set(nullptr) frees it twice.
    delete wxConfigBase::Set(nullptr);
}
