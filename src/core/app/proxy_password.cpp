#include "core/app/proxy_password.h"

#include "core/app/config.h"
#include "core/app/secret_store.h"

namespace
{

const wxString kPasswordKey = wxS("/proxy/password");

}  // namespace

wxString ReadProxyPassword(const SecretStore& store)
{
    const SecretReply entry = store.Lookup(kPasswordKey);
    if (entry.status == SecretReply::Done)
        return entry.value;
    const wxString plain = ConfigReadString(kPasswordKey, wxString());
    if (entry.status == SecretReply::Missing && !plain.empty() &&
        store.Store(kPasswordKey, plain).status == SecretReply::Done)
        ConfigWriteString(kPasswordKey, wxString());
    return plain;
}

bool SaveProxyPassword(const SecretStore& store, const wxString& password)
{
    ConfigWriteString(kPasswordKey, wxString());
    if (password.empty())
    {
        // An empty password is no secret: a keyring that cannot be reached now is not worth a
        // message, and a later Save removes the old entry.
        store.Remove(kPasswordKey);
        return true;
    }
    return store.Store(kPasswordKey, password).status == SecretReply::Done;
}
