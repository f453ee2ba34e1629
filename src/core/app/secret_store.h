#pragma once
// The desktop's credential store (the Secret Service on the session bus: GNOME Keyring,
// KWallet), for the few settings that must not lie in the settings file in clear. Each entry
// is found by two attributes: the application ("Kestrel") and the setting's key.
//
// A store that does not answer (no session bus, a locked or missing keyring, a prompt nobody
// answers) must never hang the window or the update check, so every call gives up after a
// time limit and reports the store as unavailable.

#include <chrono>

#include <wx/string.h>

struct SecretReply
{
    enum Status
    {
        Done,        // stored, removed, or found (then `value` holds the secret)
        Missing,     // the store answered and holds no entry for the key
        Unavailable  // no store answered in time, or it refused; `error` says why
    };
    Status status = Unavailable;
    wxString value;
    wxString error;
};

class SecretStore
{
public:
    static constexpr std::chrono::milliseconds kTimeLimit{5000};

    // Kestrel's entries in the Secret Service of the desktop session.
    SecretStore() = default;
    // The entries of `application` instead, each call bounded by `limit`: tests keep their
    // entries apart from the program's and from each other's this way.
    SecretStore(wxString application, std::chrono::milliseconds limit)
        : m_application(std::move(application)), m_limit(limit)
    {
    }

    SecretReply Lookup(const wxString& key) const;
    SecretReply Store(const wxString& key, const wxString& secret) const;
    // Removes the entry; Done also when there was none.
    SecretReply Remove(const wxString& key) const;

    std::chrono::milliseconds GetTimeLimit() const { return m_limit; }

private:
    wxString m_application = wxS("Kestrel");
    std::chrono::milliseconds m_limit = kTimeLimit;
};
