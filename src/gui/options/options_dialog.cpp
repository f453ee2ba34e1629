/*
 * Builds the three-page options frame and moves settings between the stored values and its
 * controls. The constructor builds the pages first, then fills them from the stored general,
 * advanced and proxy options. The Show methods put values into controls with ChangeValue, which
 * sends no text events, and the Edited methods read the controls back into option structs. OnSave
 * stores all of them, queues two menu commands to the parent so it can react to the history and
 * quick move settings, and destroys the frame; Cancel destroys it without storing. The replacement
 * field passes through m_guard both when it is filled and on every keystroke.
 */
#include "gui/options/options_dialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/image.h>
#include <wx/imaglist.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/toolbook.h>

#include "core/app/resource_paths.h"
#include "core/list/player_command.h"
#include "core/options/catalog_languages.h"
#include "gui/app/frame_ids.h"
#include "gui/app/language_setup.h"
#include "gui/app/program_icon.h"
#include "gui/options/options_ids.h"

// clang-format off
wxBEGIN_EVENT_TABLE(OptionsDialog, wxFrame)
    EVT_BUTTON(ID_OPTIONS_SAVE, OptionsDialog::OnSave)
    EVT_BUTTON(ID_OPTIONS_CANCEL, OptionsDialog::OnCancel)
    EVT_BUTTON(ID_OPTIONS_CHOOSE_PLAYER, OptionsDialog::OnChoosePlayer)
    EVT_BUTTON(ID_OPTIONS_QUICK_MOVE, OptionsDialog::OnChooseQuickMove)
    EVT_BUTTON(ID_OPTIONS_GENERAL_DEFAULTS, OptionsDialog::OnGeneralDefaults)
    EVT_BUTTON(ID_OPTIONS_ADVANCED_DEFAULTS, OptionsDialog::OnAdvancedDefaults)
    EVT_TEXT(ID_OPTIONS_REPLACEMENT, OptionsDialog::OnReplacementText)
    EVT_RADIOBUTTON(ID_OPTIONS_PLAYER_RADIO, OptionsDialog::OnPlayerRadio)
    EVT_CHECKBOX(ID_OPTIONS_USE_PROXY, OptionsDialog::OnUseProxy)
    EVT_CHECKBOX(ID_OPTIONS_USE_LOGIN, OptionsDialog::OnUseLogin)
wxEND_EVENT_TABLE()
// clang-format on

namespace
{

// Side of the square page pictures in pixels; the image list is made for this size, so every
// picture must match it.
constexpr int kPictureSize = 64;

// One page picture; a blank one when the file is missing or unreadable, so the pages keep
// their places.
wxBitmap PagePicture(const wxString& name)
{
    // The main window registers every picture format; a window opened without it needs PNG.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxImage picture;
    const wxString file = FindResource(name);
    if (!file.empty())
    {
        // wxLogNull keeps the log quiet while loading, so an unreadable file yields the blank
        // picture below instead of an error message.
        wxLogNull quiet;
        picture.LoadFile(file, wxBITMAP_TYPE_PNG);
    }
    if (!picture.IsOk())
    {
        // A white square of the picture size stands in for a missing or unreadable file, so page
        // indexes into the image list stay valid.
        picture.Create(kPictureSize, kPictureSize);
        picture.SetRGB(wxRect(0, 0, kPictureSize, kPictureSize), 255, 255, 255);
    }
    else if (picture.GetWidth() != kPictureSize || picture.GetHeight() != kPictureSize)
    {
        // Pictures of any other size are scaled to the square, because the image list accepts only
        // its own size.
        picture.Rescale(kPictureSize, kPictureSize, wxIMAGE_QUALITY_HIGH);
    }
    return wxBitmap(picture);
}

}  // namespace

OptionsDialog::OptionsDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                             const wxSize& size, long style, const OptionsServices& services)
    : wxFrame(parent, id, title, pos, size, style), m_services(services)
{
    const wxIcon icon = ProgramIcon();
    if (icon.IsOk())
        SetIcon(icon);

    m_book = new wxToolbook(this, wxID_ANY);
    m_book->SetBackgroundColour(*wxWHITE);
    // AssignImageList hands the list's ownership to the book; the Proxy page reuses picture 1, so
    // only two files are loaded.
    auto* pictures = new wxImageList(kPictureSize, kPictureSize);
    pictures->Add(PagePicture(wxS("options_general.png")));
    pictures->Add(PagePicture(wxS("options_advanced.png")));
    m_book->AssignImageList(pictures);
    m_book->AddPage(BuildGeneralPage(), _("General"), true, 0);
    m_book->AddPage(BuildAdvancedPage(), _("Advanced"), false, 1);
    m_book->AddPage(BuildProxyPage(), _("Proxy"), false, 1);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_book, wxSizerFlags(1).Expand().Border(wxALL, 1));
    sizer->Add(BuildButtonPanel(), wxSizerFlags().Expand());
    SetSizerAndFit(sizer);

    // The values are shown only once every page is built, because the Show methods write into the
    // controls the Build methods create.
    LoadLanguages();
    ShowGeneral(LoadGeneralOptions());
    const AdvancedOptions advanced = LoadAdvancedOptions();
    // Only the quick move folder is set directly; the player goes through ShowPlayer, which also
    // picks the radio button and enables the custom fields.
    m_quickMove->ChangeValue(advanced.quickMove);
    ShowPlayer(advanced.player);
    // The proxy settings are read with the keyring service, where the password is kept.
    ShowProxy(LoadProxyOptions(m_services.keyring));
}

void OptionsDialog::LoadLanguages()
{
    // Item 0 is always English; every catalog language is appended after it, so item k + 1 belongs
    // to m_languageIds[k].
    m_language->Append(wxS("English"));  // the built-in texts: not translated
    m_language->SetSelection(0);
    const long stored = StoredLanguage();
    for (const CatalogLanguage& language : CatalogLanguages(ResourceFolders()))
    {
        const int item = m_language->Append(language.description);
        m_languageIds.push_back(language.id);
        // A stored language matching no catalog leaves English selected.
        if (language.id == stored)
            m_language->SetSelection(item);
    }
}

void OptionsDialog::ShowGeneral(const GeneralOptions& options)
{
    // Through the guard, so that the shown text is the first accepted one.
    m_replacement->ChangeValue(m_guard.Check(options.replacement));
    // The order of this array must match m_switches on screen; EditedGeneral reads the switches
    // back by the same indexes 0 to 5.
    const bool values[] = {options.saveDir,   options.cleanDir,  options.saveContent,
                           options.recursive, options.sortByDir, options.hasHistory};
    for (size_t i = 0; i < m_switches.size(); ++i)
        m_switches[i]->SetValue(values[i]);
    m_capitalize->ChangeValue(options.capitalize);
}

void OptionsDialog::ShowPlayer(const wxString& player)
{
    // Any value other than the default setting is taken as a custom player path; for the default
    // the field keeps whatever it held.
    const bool custom = player != DefaultPlayerSetting();
    (custom ? m_customPlayer : m_defaultPlayer)->SetValue(true);
    if (custom)
        m_player->ChangeValue(player);
    EnableCustomPlayer(custom);
}

void OptionsDialog::ShowProxy(const ProxySettings& proxy)
{
    m_useProxy->SetValue(proxy.useProxy);
    m_useLogin->SetValue(proxy.useLogin);
    m_address->ChangeValue(proxy.address);
    m_port->ChangeValue(proxy.port);
    m_login->ChangeValue(proxy.login);
    m_password->ChangeValue(proxy.password);
    // The panels follow their check boxes here, as OnUseProxy and OnUseLogin make them do on
    // clicks.
    m_addressPanel->Enable(proxy.useProxy);
    m_loginPanel->Enable(proxy.useLogin);
}

void OptionsDialog::EnableCustomPlayer(bool enable)
{
    m_player->Enable(enable);
    m_choosePlayer->Enable(enable);
}

long OptionsDialog::SelectedLanguage() const
{
    const int item = m_language->GetSelection();
    // Item 0 (English) and any index beyond the list give wxLANGUAGE_UNKNOWN; for example, item 2
    // gives m_languageIds[1].
    if (item <= 0 || static_cast<size_t>(item) > m_languageIds.size())
        return wxLANGUAGE_UNKNOWN;  // English: no translation
    return m_languageIds[item - 1];
}

void OptionsDialog::SelectSystemLanguage()
{
    m_language->SetSelection(0);
    // If no catalog matches the system language, English stays selected.
    const int system = wxLocale::GetSystemLanguage();
    for (size_t k = 0; k < m_languageIds.size(); ++k)
    {
        if (m_languageIds[k] == system)
        {
            m_language->SetSelection(static_cast<int>(k + 1));
            return;
        }
    }
}

GeneralOptions OptionsDialog::EditedGeneral() const
{
    GeneralOptions options;
    options.replacement = m_replacement->GetValue();
    options.saveDir = m_switches[0]->GetValue();
    options.cleanDir = m_switches[1]->GetValue();
    options.saveContent = m_switches[2]->GetValue();
    options.recursive = m_switches[3]->GetValue();
    options.sortByDir = m_switches[4]->GetValue();
    options.hasHistory = m_switches[5]->GetValue();
    options.capitalize = m_capitalize->GetValue();
    return options;
}

AdvancedOptions OptionsDialog::EditedAdvanced() const
{
    AdvancedOptions options;
    options.quickMove = m_quickMove->GetValue();
    // With the default radio set, the default setting is stored whatever the player field holds.
    options.player = m_defaultPlayer->GetValue() ? DefaultPlayerSetting() : m_player->GetValue();
    return options;
}

ProxySettings OptionsDialog::EditedProxy() const
{
    ProxySettings proxy;
    proxy.useProxy = m_useProxy->GetValue();
    proxy.useLogin = m_useLogin->GetValue();
    proxy.address = m_address->GetValue();
    proxy.port = m_port->GetValue();
    proxy.login = m_login->GetValue();
    proxy.password = m_password->GetValue();
    return proxy;
}

void OptionsDialog::Notify(int commandId)
{
    wxWindow* parent = GetParent();
    if (!parent)
        return;
    // The command carries the integer 1 and is queued on the parent's handler rather than handled
    // here; without a parent nothing is sent.
    wxCommandEvent event(wxEVT_MENU, commandId);
    event.SetInt(1);
    parent->GetEventHandler()->AddPendingEvent(event);
}

void OptionsDialog::OnSave(wxCommandEvent& event)
{
    const GeneralOptions general = EditedGeneral();
    // History and language are stored first and ID_HISTORY_CHANGED is queued; the other settings
    // and ID_QUICK_MOVE_CHANGED follow.
    SaveHistoryAndLanguage(general.hasHistory, SelectedLanguage());
    Notify(ID_HISTORY_CHANGED);
    SaveGeneralAndAdvanced(general, EditedAdvanced());
    const bool passwordKept = SaveProxyOptions(EditedProxy(), m_services.keyring);
    Notify(ID_QUICK_MOVE_CHANGED);
    // A false result means the password was not stored; the other settings are already written,
    // and the frame still closes after the warning.
    if (!passwordKept)
        wxMessageBox(_("The proxy password could not be stored in the desktop's keyring, so it was not saved. "
                       "The other options were saved."),
                     _("Options"), wxOK | wxICON_WARNING, this);
    Destroy();
}

void OptionsDialog::OnCancel(wxCommandEvent& event)
{
    Destroy();
}

void OptionsDialog::OnChoosePlayer(wxCommandEvent& event)
{
    // Linux programs carry no common name ending: every file is shown, only a program is taken.
    const wxString file = m_services.pickFile(this, _("Please choose your player"), _("Executable files") + wxS("|*"));
    // An empty name leaves the field unchanged.
    if (file.empty())
        return;
    // A file that cannot be run is refused with a message, and the field keeps its previous path.
    if (!IsRunnableProgram(file))
    {
        wxMessageBox(_("This file is not a program you may run."), _("Please choose your player"),
                     wxOK | wxICON_EXCLAMATION, this);
        return;
    }
    m_player->ChangeValue(file);
}

void OptionsDialog::OnChooseQuickMove(wxCommandEvent& event)
{
    const wxString folder = m_services.pickFolder(this, _("Please choose your quick move folder"));
    if (!folder.empty())
        m_quickMove->ChangeValue(folder);
}

void OptionsDialog::OnGeneralDefaults(wxCommandEvent& event)
{
    // Only the General page's controls are reset; nothing is stored until Save.
    ShowGeneral(DefaultGeneralOptions());
}

void OptionsDialog::OnAdvancedDefaults(wxCommandEvent& event)
{
    // The advanced defaults: the default player, no quick move folder, and the system language
    // when a catalog offers it.
    ShowPlayer(DefaultPlayerSetting());
    m_quickMove->ChangeValue(wxString());
    SelectSystemLanguage();
}

void OptionsDialog::OnReplacementText(wxCommandEvent& event)
{
    const wxString typed = m_replacement->GetValue();
    // When the guard changes what was typed, the field is rewritten and the caret put at its end;
    // ChangeValue sends no text event, so the rewrite does not enter this handler again.
    const wxString shown = m_guard.Check(typed);
    if (shown == typed)
        return;
    m_replacement->ChangeValue(shown);
    m_replacement->SetInsertionPointEnd();
}

void OptionsDialog::OnPlayerRadio(wxCommandEvent& event)
{
    // Both radios send this event; the custom fields are enabled only while the custom one is set.
    EnableCustomPlayer(m_customPlayer->GetValue());
}

void OptionsDialog::OnUseProxy(wxCommandEvent& event)
{
    m_addressPanel->Enable(m_useProxy->GetValue());
}

void OptionsDialog::OnUseLogin(wxCommandEvent& event)
{
    m_loginPanel->Enable(m_useLogin->GetValue());
}
