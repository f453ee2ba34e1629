// The controls of the options window's pages and its button panel.

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toolbook.h>

#include "gui/options/options_dialog.h"
#include "gui/options/options_ids.h"

namespace
{

// Widths in pixels. Each is passed as a wxSize width with height -1, so the toolkit picks the
// height. Every AddLabelledField row uses kLabelWidth for its label, which lines the fields of
// those rows up in one column.
constexpr int kLabelWidth = 80;
constexpr int kFieldWidth = 200;
constexpr int kCapitalizeWidth = 270;
constexpr int kPortWidth = 50;
constexpr int kBorder = 5;

// Adds one row to `sizer`: a label of kLabelWidth pixels, then a text field of `width` pixels,
// both children of `parent`. It returns the field so the caller can keep it and set limits such as
// SetMaxLength. `style` goes to the field only, e.g. wxTE_PASSWORD for the proxy password.
wxTextCtrl* AddLabelledField(wxWindow* parent, wxSizer* sizer, const wxString& label, int width, long style = 0)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(parent, wxID_ANY, label, wxDefaultPosition, wxSize(kLabelWidth, -1)),
             wxSizerFlags().CenterVertical());
    auto* field = new wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, wxSize(width, -1), style);
    row->Add(field, wxSizerFlags().CenterVertical());
    sizer->Add(row, wxSizerFlags().Border(wxALL, kBorder));
    return field;
}

}  // namespace

// Builds the General page as a child of m_book. It keeps three kinds of control in members: the
// replacement field, the capitalize field and the six global check boxes.
wxPanel* OptionsDialog::BuildGeneralPage()
{
    auto* page = new wxPanel(m_book, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    auto* sizer = new wxBoxSizer(wxVERTICAL);

    auto* replaceBox = new wxStaticBoxSizer(wxHORIZONTAL, page, _("Replace character"));
    replaceBox->Add(new wxStaticText(replaceBox->GetStaticBox(), wxID_ANY, _("Replace character")),
                    wxSizerFlags().CenterVertical().Border(wxALL, kBorder));
    // Controls inside a box are made children of the static box rather than of the page, as
    // wxStaticBoxSizer expects.
    m_replacement = new wxTextCtrl(replaceBox->GetStaticBox(), ID_OPTIONS_REPLACEMENT);
    replaceBox->Add(m_replacement, wxSizerFlags().CenterVertical().Border(wxALL, kBorder));
    sizer->Add(replaceBox, wxSizerFlags().Expand().Border(wxALL, kBorder));

    auto* globalBox = new wxStaticBoxSizer(wxVERTICAL, page, _("Global"));
    // Each check box is appended to m_switches in the order of this list, so a switch's index is
    // its position here. Inserting or moving a label shifts the index of every later one. They are
    // created with wxID_ANY, so within this file their order in m_switches is what tells them
    // apart.
    for (const wxString& label :
         {_("Remember the current directory when closing"), _("Delete empty folders after moving"),
          _("Save tabs content"), _("Recurcive folders scan"), _("Sort by directory"),
          _("Keep an history about the directories browsed")})
    {
        m_switches.push_back(new wxCheckBox(globalBox->GetStaticBox(), wxID_ANY, label));
        globalBox->Add(m_switches.back(), wxSizerFlags().Border(wxALL, kBorder));
    }
    sizer->Add(globalBox, wxSizerFlags().Expand().Border(wxALL, kBorder));

    auto* capitalizeBox = new wxStaticBoxSizer(wxVERTICAL, page, _("Capitalize"));
    capitalizeBox->Add(new wxStaticText(capitalizeBox->GetStaticBox(), wxID_ANY,
                                        _("Capitalize the next letter after the following symbols")),
                       wxSizerFlags().Border(wxALL, kBorder));
    m_capitalize = new wxTextCtrl(capitalizeBox->GetStaticBox(), ID_OPTIONS_CAPITALIZE, wxString(), wxDefaultPosition,
                                  wxSize(kCapitalizeWidth, -1));
    capitalizeBox->Add(m_capitalize, wxSizerFlags().Border(wxALL, kBorder));
    sizer->Add(capitalizeBox, wxSizerFlags().Expand().Border(wxALL, kBorder));

    // This button's id is distinct from the Advanced page's ID_OPTIONS_ADVANCED_DEFAULTS, so the
    // two resets arrive as different events.
    sizer->Add(new wxButton(page, ID_OPTIONS_GENERAL_DEFAULTS, _("Default parameters")),
               wxSizerFlags().Right().Border(wxALL, kBorder));
    page->SetSizer(sizer);
    return page;
}

// Builds the Advanced page: a language choice created with no entries, the quick-move field with
// its chooser, and the player radio pair with the custom player's path field and chooser.
wxPanel* OptionsDialog::BuildAdvancedPage()
{
    auto* page = new wxPanel(m_book, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    auto* sizer = new wxBoxSizer(wxVERTICAL);

    auto* languageBox = new wxStaticBoxSizer(wxVERTICAL, page, _("Language"));
    languageBox->Add(new wxStaticText(languageBox->GetStaticBox(), wxID_ANY,
                                      _("Language of the application (needs a restart to work)")),
                     wxSizerFlags().Border(wxALL, kBorder));
    m_language = new wxChoice(languageBox->GetStaticBox(), wxID_ANY);
    languageBox->Add(m_language, wxSizerFlags().Border(wxALL, kBorder));
    sizer->Add(languageBox, wxSizerFlags().Expand().Border(wxALL, kBorder));

    auto* quickMoveBox = new wxStaticBoxSizer(wxHORIZONTAL, page, _("Quick move"));
    m_quickMove = new wxTextCtrl(quickMoveBox->GetStaticBox(), ID_OPTIONS_QUICK_MOVE, wxString(), wxDefaultPosition,
                                 wxSize(kFieldWidth, -1));
    quickMoveBox->Add(m_quickMove, wxSizerFlags().CenterVertical().Border(wxALL, kBorder));
    // The button reuses ID_OPTIONS_QUICK_MOVE from the field above. Text events from the field and
    // clicks on the button carry the same id, and only their event types tell them apart.
    quickMoveBox->Add(new wxButton(quickMoveBox->GetStaticBox(), ID_OPTIONS_QUICK_MOVE, _("Choose ...")),
                      wxSizerFlags().CenterVertical().Border(wxALL, kBorder));
    sizer->Add(quickMoveBox, wxSizerFlags().Expand().Border(wxALL, kBorder));

    auto* playerBox = new wxStaticBoxSizer(wxVERTICAL, page, _("Player"));
    wxWindow* playerParent = playerBox->GetStaticBox();
    // wxRB_GROUP starts a new radio group. Custom Player is created next with the same parent, so
    // it joins this group and one of the two stays selected. Both buttons send
    // ID_OPTIONS_PLAYER_RADIO.
    m_defaultPlayer = new wxRadioButton(playerParent, ID_OPTIONS_PLAYER_RADIO, _("Default Player"), wxDefaultPosition,
                                        wxDefaultSize, wxRB_GROUP);
    playerBox->Add(m_defaultPlayer, wxSizerFlags().Border(wxALL, kBorder));
    auto* customRow = new wxBoxSizer(wxHORIZONTAL);
    m_customPlayer = new wxRadioButton(playerParent, ID_OPTIONS_PLAYER_RADIO, _("Custom Player"));
    customRow->Add(m_customPlayer, wxSizerFlags().CenterVertical());
    // The custom player's path field and its chooser sit on the same row as its radio button. They
    // are kept in members, unlike the row sizer.
    m_player = new wxTextCtrl(playerParent, ID_OPTIONS_PLAYER, wxString(), wxDefaultPosition, wxSize(kFieldWidth, -1));
    customRow->Add(m_player, wxSizerFlags().CenterVertical().Border(wxLEFT, kBorder));
    m_choosePlayer = new wxButton(playerParent, ID_OPTIONS_CHOOSE_PLAYER, _("Choose ..."));
    customRow->Add(m_choosePlayer, wxSizerFlags().CenterVertical().Border(wxLEFT, kBorder));
    playerBox->Add(customRow, wxSizerFlags().Border(wxALL, kBorder));
    sizer->Add(playerBox, wxSizerFlags().Expand().Border(wxALL, kBorder));

    sizer->Add(new wxButton(page, ID_OPTIONS_ADVANCED_DEFAULTS, _("Default parameters")),
               wxSizerFlags().Right().Border(wxALL, kBorder));
    page->SetSizer(sizer);
    return page;
}

// Builds the Proxy page. The address and port sit on m_addressPanel, and the login and password on
// m_loginPanel. Each group is therefore one window of its own, apart from the check box above it.
wxPanel* OptionsDialog::BuildProxyPage()
{
    auto* page = new wxPanel(m_book, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* parametersBox = new wxStaticBoxSizer(wxVERTICAL, page, _("Parameters"));
    wxWindow* boxWindow = parametersBox->GetStaticBox();

    m_useProxy = new wxCheckBox(boxWindow, ID_OPTIONS_USE_PROXY, _("Use a proxy ..."));
    parametersBox->Add(m_useProxy, wxSizerFlags().Border(wxALL, kBorder));
    m_addressPanel = new wxPanel(boxWindow);
    auto* addressSizer = new wxBoxSizer(wxVERTICAL);
    m_address = AddLabelledField(m_addressPanel, addressSizer, _("Address"), kFieldWidth);
    // The address is capped at 1024 characters and the port at 5, enough for 65535. No filter
    // restricts the port field to digits, so a service name such as http can be typed.
    m_address->SetMaxLength(1024);
    m_port = AddLabelledField(m_addressPanel, addressSizer, _("Port"), kPortWidth);
    m_port->SetMaxLength(5);
    m_addressPanel->SetSizer(addressSizer);
    // The left border of 4 * kBorder, which is 20 pixels, indents the address fields under their
    // check box. The login box below gets the same indent.
    parametersBox->Add(m_addressPanel, wxSizerFlags().Border(wxLEFT, 4 * kBorder));

    m_useLogin = new wxCheckBox(boxWindow, ID_OPTIONS_USE_LOGIN, _("... with authentication"));
    parametersBox->Add(m_useLogin, wxSizerFlags().Border(wxALL, kBorder));
    // The box has no label. m_loginPanel, a child of its static box, is the box's only item.
    auto* loginBox = new wxStaticBoxSizer(wxVERTICAL, boxWindow, wxString());
    m_loginPanel = new wxPanel(loginBox->GetStaticBox());
    auto* loginSizer = new wxBoxSizer(wxVERTICAL);
    m_login = AddLabelledField(m_loginPanel, loginSizer, _("Login"), kFieldWidth);
    m_login->SetMaxLength(64);
    // wxTE_PASSWORD hides the typed characters. The login and the password are both capped at 64
    // characters.
    m_password = AddLabelledField(m_loginPanel, loginSizer, _("Password"), kFieldWidth, wxTE_PASSWORD);
    m_password->SetMaxLength(64);
    m_loginPanel->SetSizer(loginSizer);
    loginBox->Add(m_loginPanel);
    parametersBox->Add(loginBox, wxSizerFlags().Border(wxLEFT, 4 * kBorder));

    sizer->Add(parametersBox, wxSizerFlags().Expand().Border(wxALL, kBorder));
    page->SetSizer(sizer);
    return page;
}

// Builds the bottom strip as a child of the dialog itself rather than of the book, 40 pixels tall.
// The stretch spacer pushes Save and Cancel to the right edge.
wxPanel* OptionsDialog::BuildButtonPanel()
{
    constexpr int kPanelHeight = 40;
    auto* panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(-1, kPanelHeight));
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->AddStretchSpacer();
    auto* save = new wxButton(panel, ID_OPTIONS_SAVE, _("Save"));
    sizer->Add(save, wxSizerFlags().CenterVertical().Border(wxALL, kBorder));
    sizer->Add(new wxButton(panel, ID_OPTIONS_CANCEL, _("Cancel")),
               wxSizerFlags().CenterVertical().Border(wxALL, kBorder));
    panel->SetSizer(sizer);
    // Save takes the keyboard focus here, so it holds the focus when the window opens unless later
    // code moves it.
    save->SetFocus();
    return panel;
}
