#include "gui/app/about_box.h"

#include <wx/aboutdlg.h>
#include <wx/intl.h>

#include "gui/app/product_info.h"

void ShowAboutBox(wxWindow* parent)
{
    wxAboutDialogInfo info;
    info.SetName(wxS("Kestrel"));
    info.SetVersion(ProductVersion());
    info.SetDescription(_("Puts a music collection in order: tags, names and folders."));
    info.SetCopyright(wxS("(C) 2024 Bramblesoft"));
    info.SetWebSite(ProductWebSite());
    wxAboutBox(info, parent);
}
