/*
 * Fills OptionsServices with the toolkit's folder dialog and its open-file dialog, which accepts
 * only existing files. Each chooser returns an empty string when the user cancels. The keyring is
 * left default-constructed.
 */
#include "gui/options/options_services.h"

#include <wx/dirdlg.h>
#include <wx/filedlg.h>

OptionsServices DesktopOptionsServices()
{
    OptionsServices services;
    services.pickFolder = [](wxWindow* parent, const wxString& message) {
        return wxDirSelector(message, wxString(), wxDD_DEFAULT_STYLE, wxDefaultPosition, parent);
    };
    services.pickFile = [](wxWindow* parent, const wxString& message, const wxString& wildcard) {
        return wxFileSelector(message, wxString(), wxString(), wxString(), wildcard, wxFD_OPEN | wxFD_FILE_MUST_EXIST,
                              parent);
    };
    return services;
}
