#pragma once
// The update check's worker: one check per start, on a thread of its own so that a slow or
// missing network never delays anything. Detached: it deletes itself when the check ends and
// nothing waits for it, not even the program's exit.

#include <functional>
#include <optional>

#include <wx/thread.h>

#include "core/app/secret_store.h"

class UpdateThread : public wxThread
{
public:
    // Called on the GUI thread when the check ends: the newer version text, or nothing.
    using ResultHandler = std::function<void(const std::optional<wxString>& newerVersion)>;

    UpdateThread(const wxString& endpoint, const SecretStore& store, ResultHandler onResult);

protected:
    ExitCode Entry() override;

private:
    const wxString m_endpoint;
    const SecretStore m_store;
    const ResultHandler m_onResult;
};
