/*
 * Fills the about-dialog info with the program's name, version, description, rights notice and web
 * site. The icon is added only when it loaded, and the dialog is shown over parent.
 */
#include "gui/app/about_box.h"

#include <wx/aboutdlg.h>
#include <wx/intl.h>

#include "gui/app/product_info.h"
#include "gui/app/program_icon.h"

void ShowAboutBox(wxWindow* parent)
{
    wxAboutDialogInfo info;
    info.SetName(wxS("Kestrel"));
    info.SetVersion(ProductVersion());
    info.SetDescription(_("Puts a music collection in order: tags, names and folders."));
    info.SetCopyright(wxS("(C) 2024 Bramblesoft"));
    info.SetWebSite(ProductWebSite());
    const wxIcon icon = ProgramIcon();
    if (icon.IsOk())
        info.SetIcon(icon);
    wxAboutBox(info, parent);
}
