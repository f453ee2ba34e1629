/*
 * ComboPath handles Enter, text edits, focus and Escape through its event table. The completion
 * popup is built on the first focus, moved below the field on each later focus, refilled on every
 * text event, and hidden on Escape, on Enter, on focus leaving for a window outside it, or on an
 * accepted completion. Enter turns the typed text into an existing absolute folder for the tree,
 * or puts the tree's path back.
 */
#include "gui/nav/combo_path.h"

#include <wx/filefn.h>
#include <wx/panel.h>
#include <wx/popupwin.h>
#include <wx/sizer.h>

#include "gui/nav/completion_list.h"
#include "gui/nav/mon_arbo.h"

// clang-format off
wxBEGIN_EVENT_TABLE(ComboPath, ComboBox)
    EVT_TEXT_ENTER(wxID_ANY, ComboPath::OnTextEnter)
    EVT_TEXT(wxID_ANY, ComboPath::OnTextChanged)
    EVT_SET_FOCUS(ComboPath::OnSetFocus)
    EVT_KILL_FOCUS(ComboPath::OnKillFocus)
    EVT_KEY_DOWN(ComboPath::OnKeyDown)
wxEND_EVENT_TABLE()
// clang-format on

namespace
{

constexpr int kPopupHeight = 100;

// The folder the text names, without trailing separators; empty when it names none. Only
// absolute paths count: a relative one would depend on the program's working directory.
wxString TypedFolder(const wxString& text)
{
    if (!wxIsAbsolutePath(text) || !wxDirExists(text))
        return wxString();
    wxString folder = text;
    // Trailing slashes are stripped but a lone "/" is kept: "/music//" becomes "/music", and "/"
    // stays "/".
    while (folder.length() > 1 && folder.EndsWith(wxS("/")))
        folder.RemoveLast();
    return folder;
}

}  // namespace

ComboPath::ComboPath(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos, const wxSize& size,
                     long style)
    : ComboBox(parent, id, value, pos, size, 0, nullptr, style)
{
}

void ComboPath::ShowFolder(const wxString& folder)
{
    ChangeValue(folder);
    // Case-sensitive exact match, so only an identical history entry gets selected.
    const int entry = FindString(folder, true);
    if (entry != wxNOT_FOUND)
        SetSelection(entry);
}

void ComboPath::OpenTypedFolder()
{
    const wxString folder = TypedFolder(GetValue());
    if (m_tree && !folder.empty())
    {
        m_tree->SelectWithoutScan(folder);
        m_tree->Rescan();
    }
    else if (m_tree)
    {
        ChangeValue(m_tree->GetPath());
    }
    HideCompletion();
}

void ComboPath::AcceptCompletion(const wxString& folder)
{
    // A completion that names no existing folder leaves the text and the popup as they are.
    if (!wxDirExists(folder))
        return;
    ChangeValue(folder);
    m_list->Clear();
    HideCompletion();
    SetFocus();
    // GTK selects the whole text of an entry that takes the focus; the next key would replace
    // the path instead of adding to it.
    SetInsertionPointEnd();
}

void ComboPath::HideCompletion()
{
    if (m_popup)
        m_popup->Hide();
}

void ComboPath::OnTextEnter(wxCommandEvent& event)
{
    OpenTypedFolder();
}

void ComboPath::OnTextChanged(wxCommandEvent& event)
{
    event.Skip();
    // Completions are offered only once the popup exists, that is after the first focus;
    // ChangeValue sends no text event, so ShowFolder and AcceptCompletion do not reopen the popup.
    if (m_popup)
        ShowCompletions();
}

void ComboPath::OnSetFocus(wxFocusEvent& event)
{
    event.Skip();
    if (!m_popup)
        CreateCompletionPopup();
    else
        PlaceCompletionPopup();
}

void ComboPath::OnKillFocus(wxFocusEvent& event)
{
    event.Skip();
    wxWindow* next = event.GetWindow();
    // Focus moving into the popup or its list keeps it open, so a click on a completion can still
    // be accepted.
    if (m_popup && next != m_popup && next != m_list)
        HideCompletion();
}

void ComboPath::OnKeyDown(wxKeyEvent& event)
{
    event.Skip();
    // Only a plain Escape hides the popup; Escape with a modifier is passed on untouched.
    if (event.GetKeyCode() == WXK_ESCAPE && event.GetModifiers() == wxMOD_NONE)
        HideCompletion();
}

void ComboPath::CreateCompletionPopup()
{
    m_popup = new wxPopupWindow(this, wxBORDER_NONE);
    auto* panel = new wxPanel(m_popup);
    m_list = new completionList(panel, this);
    auto* panelSizer = new wxBoxSizer(wxHORIZONTAL);
    panelSizer->Add(m_list, 1, wxEXPAND | wxALL, 0);
    panel->SetSizer(panelSizer);
    auto* popupSizer = new wxBoxSizer(wxVERTICAL);
    popupSizer->Add(panel, 1, wxEXPAND);
    m_popup->SetSizer(popupSizer);
    PlaceCompletionPopup();
}

void ComboPath::PlaceCompletionPopup()
{
    // Screen coordinates, because the popup is a top-level window: it sits flush below the field,
    // as wide as the field and 100 pixels tall.
    const wxPoint below = GetScreenPosition() + wxPoint(0, GetSize().GetHeight());
    m_popup->SetSize(below.x, below.y, GetSize().GetWidth(), kPopupHeight);
    m_popup->Layout();
}

void ComboPath::ShowCompletions()
{
    // The popup is shown before it is filled, so it appears with an empty list when nothing
    // completes the text.
    m_popup->Show();
    m_list->Clear();
    const std::vector<wxString> matches = m_completion.Complete(GetValue());
    if (!matches.empty())
        m_list->Append(wxArrayString(matches.size(), matches.data()));
}
