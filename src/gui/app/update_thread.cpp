#include "gui/app/update_thread.h"

#include <wx/app.h>

#include "core/app/product_version.h"
#include "core/app/update_check.h"

UpdateThread::UpdateThread(const wxString& endpoint, const SecretStore& store, ResultHandler onResult)
    : wxThread(wxTHREAD_DETACHED), m_endpoint(endpoint), m_store(store), m_onResult(std::move(onResult))
{
}

wxThread::ExitCode UpdateThread::Entry()
{
    const ProxySettings proxy = ReadUpdateProxySettings(m_store);
    const std::optional<wxString> newer = FetchNewerVersion(m_endpoint, proxy, ProductVersion());
    // The application object outlives every window; the handler runs on the GUI thread.
    wxTheApp->CallAfter([onResult = m_onResult, newer] { onResult(newer); });
    return nullptr;
}
