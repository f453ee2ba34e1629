// The options window driven as a user drives it: keys typed into its fields and clicks on
// its controls. Serial: another window could take the input.

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/textctrl.h>
#include <wx/toolbook.h>
#include <wx/uiaction.h>

#include "gui/options/options_ids.h"
#include "options_window_fixture.h"

namespace
{

// Gives `control` the keyboard, as a click into it would, with the caret at the end.
bool FocusAtEnd(wxTopLevelWindow* window, wxTextCtrl* control)
{
    window->Raise();
    control->SetFocus();
    if (!PumpUntil([control] { return wxWindow::FindFocus() == control; }))
        return false;
    control->SetInsertionPointEnd();
    return true;
}

// A left click in the middle of `control` (at its left end for a check box, where the box is).
void ClickOn(wxWindow* control, bool atLeft = false)
{
    const wxRect rect = control->GetScreenRect();
    const wxPoint point(atLeft ? rect.x + rect.height / 2 : rect.x + rect.width / 2, rect.y + rect.height / 2);
    wxUIActionSimulator user;
    user.MouseMove(point);
    Pump(50);
    user.MouseClick();
}

}  // namespace

using OptionsWindowSerial = OptionsWindowTest;

TEST_F(OptionsWindowSerial, TypedForbiddenCharactersAreTakenBack)
{
    ConfigWriteString(wxS("/notebook/replace_char"), wxS("a:b"));
    OptionsDialog* options = OpenOptions();
    wxTextCtrl* field = options->GetReplacementField();
    EXPECT_EQ(field->GetValue(), wxS("ab"));
    ASSERT_TRUE(FocusAtEnd(options, field));

    wxUIActionSimulator user;
    // Each refused character leaves the text and the caret at its end, so what follows is
    // typed after the accepted text.
    user.Text(":/-:x\\|");
    EXPECT_TRUE(PumpUntil([field] { return field->GetValue() == wxS("ab-x"); })) << field->GetValue().utf8_str().data();
    EXPECT_EQ(field->GetInsertionPoint(), field->GetLastPosition());

    // The port takes five characters at the most.
    options->GetBook()->SetSelection(2);
    ASSERT_TRUE(PumpUntil([options] { return options->GetUseProxyBox()->IsShownOnScreen(); }));
    Pump(200);  // laid out and painted where the click goes
    ClickOn(options->GetUseProxyBox(), true);
    EXPECT_TRUE(PumpUntil([options] { return options->GetAddressPanel()->IsEnabled(); }));
    ASSERT_TRUE(FocusAtEnd(options, options->GetPortField()));
    user.Text("1234567");
    EXPECT_TRUE(PumpUntil([options] { return options->GetPortField()->GetValue() == wxS("12345"); }))
        << options->GetPortField()->GetValue().utf8_str().data();

    ClickOn(options->FindWindow(ID_OPTIONS_SAVE));
    ASSERT_TRUE(WaitUntilClosed());
    const std::unique_ptr<wxFileConfig> saved = SavedSettings();
    EXPECT_EQ(saved->Read(wxS("/notebook/replace_char"), wxString()), wxS("ab-x"));
    EXPECT_EQ(saved->ReadLong(wxS("/proxy/use_proxy"), 0), 1);
    EXPECT_EQ(saved->Read(wxS("/proxy/port"), wxString()), wxS("12345"));
}
