#pragma once
// The options window: the program-wide settings not edited where they are used, on three
// pages (General, Advanced, Proxy). A plain frame, not modal: several may be open, each
// showing the values stored when it was opened. "Save" writes them all back; "Cancel" and
// the close box discard the edits.

#include <vector>

#include <wx/frame.h>

#include "core/options/options_settings.h"
#include "core/options/replacement_guard.h"
#include "gui/options/options_services.h"

class wxButton;
class wxCheckBox;
class wxChoice;
class wxPanel;
class wxRadioButton;
class wxTextCtrl;
class wxToolbook;

class OptionsDialog : public wxFrame
{
public:
    OptionsDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                  long style, const OptionsServices& services);

    // The controls, for tests.
    wxToolbook* GetBook() const { return m_book; }
    wxTextCtrl* GetReplacementField() const { return m_replacement; }
    wxTextCtrl* GetCapitalizeField() const { return m_capitalize; }
    // The six switches of the "Global" box, in their order on screen.
    const std::vector<wxCheckBox*>& GetGlobalSwitches() const { return m_switches; }
    wxChoice* GetLanguageChoice() const { return m_language; }
    wxTextCtrl* GetQuickMoveField() const { return m_quickMove; }
    wxRadioButton* GetDefaultPlayerRadio() const { return m_defaultPlayer; }
    wxRadioButton* GetCustomPlayerRadio() const { return m_customPlayer; }
    wxTextCtrl* GetPlayerField() const { return m_player; }
    wxButton* GetPlayerButton() const { return m_choosePlayer; }
    wxCheckBox* GetUseProxyBox() const { return m_useProxy; }
    wxCheckBox* GetUseLoginBox() const { return m_useLogin; }
    wxPanel* GetAddressPanel() const { return m_addressPanel; }
    wxPanel* GetLoginPanel() const { return m_loginPanel; }
    wxTextCtrl* GetAddressField() const { return m_address; }
    wxTextCtrl* GetPortField() const { return m_port; }
    wxTextCtrl* GetLoginField() const { return m_login; }
    wxTextCtrl* GetPasswordField() const { return m_password; }

private:
    wxPanel* BuildGeneralPage();
    wxPanel* BuildAdvancedPage();
    wxPanel* BuildProxyPage();
    wxPanel* BuildButtonPanel();

    void LoadLanguages();
    void ShowGeneral(const GeneralOptions& options);
    void ShowPlayer(const wxString& player);
    void ShowProxy(const ProxySettings& proxy);
    void SelectSystemLanguage();
    // The "/app/language" value of the selected language item (1 for English).
    long SelectedLanguage() const;
    GeneralOptions EditedGeneral() const;
    AdvancedOptions EditedAdvanced() const;
    ProxySettings EditedProxy() const;
    void Notify(int commandId);
    void EnableCustomPlayer(bool enable);

    void OnSave(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnChoosePlayer(wxCommandEvent& event);
    void OnChooseQuickMove(wxCommandEvent& event);
    void OnGeneralDefaults(wxCommandEvent& event);
    void OnAdvancedDefaults(wxCommandEvent& event);
    void OnReplacementText(wxCommandEvent& event);
    void OnPlayerRadio(wxCommandEvent& event);
    void OnUseProxy(wxCommandEvent& event);
    void OnUseLogin(wxCommandEvent& event);

    OptionsServices m_services;
    ReplacementGuard m_guard;
    // The wxLanguage of each language item after "English": entry k belongs to item k + 1.
    std::vector<int> m_languageIds;

    wxToolbook* m_book = nullptr;
    wxTextCtrl* m_replacement = nullptr;
    std::vector<wxCheckBox*> m_switches;
    wxTextCtrl* m_capitalize = nullptr;
    wxChoice* m_language = nullptr;
    wxTextCtrl* m_quickMove = nullptr;
    wxRadioButton* m_defaultPlayer = nullptr;
    wxRadioButton* m_customPlayer = nullptr;
    wxTextCtrl* m_player = nullptr;
    wxButton* m_choosePlayer = nullptr;
    wxCheckBox* m_useProxy = nullptr;
    wxCheckBox* m_useLogin = nullptr;
    wxPanel* m_addressPanel = nullptr;
    wxPanel* m_loginPanel = nullptr;
    wxTextCtrl* m_address = nullptr;
    wxTextCtrl* m_port = nullptr;
    wxTextCtrl* m_login = nullptr;
    wxTextCtrl* m_password = nullptr;

    wxDECLARE_EVENT_TABLE();
};
