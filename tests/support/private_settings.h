#pragma once
// Gives a test a settings file of its own: while it lives, XDG_CONFIG_HOME names `folder`
// and the settings store is dropped, so the next settings call opens
// `folder`/Kestrel/Kestrel.conf. At the end the store is dropped again and the previous
// XDG_CONFIG_HOME comes back.

#include <wx/string.h>

class PrivateSettings
{
public:
    explicit PrivateSettings(const wxString& folder);
    ~PrivateSettings();
    PrivateSettings(const PrivateSettings&) = delete;
    PrivateSettings& operator=(const PrivateSettings&) = delete;

    // Drops the store, so that the next settings call reads the file as a new process would.
    static void Reopen();

private:
    bool m_hadConfigHome = false;
    wxString m_previousConfigHome;
};
