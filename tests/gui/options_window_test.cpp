// The options window in the real main window: opened from Edit > Options, loaded from the
// settings file and the keyring, edited, and saved back.

#include <sys/stat.h>

#include <chrono>
#include <functional>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/ffile.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/imaglist.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toolbook.h>
#include <wx/translation.h>

#include "core/app/config.h"
#include "gui/app/frame_ids.h"
#include "gui/app/language_setup.h"
#include "gui/ops/mon_book.h"
#include "gui/ops/organize_page.h"
#include "gui/options/options_dialog.h"
#include "gui/options/options_ids.h"
#include "keyring_test_support.h"
#include "options_window_fixture.h"

namespace
{

// The text the General page's defaults button puts in the capitalize field.
const wxString kSymbols = wxS("0123456789{}()[].~`!@#$%^&*-_+=|\\:;\"<>,?/");

// Presses a button of the window the way its click does.
void Click(wxWindow* window, int id)
{
    // The button event is built by hand and sent through the button's own handler, so the dialog's
    // code runs synchronously without a real mouse. Command events propagate to parent windows, so
    // a handler bound on the dialog also sees it. FindWindow searches the window's descendants by
    // id.
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(window->FindWindow(id));
    window->FindWindow(id)->GetEventHandler()->ProcessEvent(click);
}

// Sets a check box or radio button and sends the event a click sends.
void Toggle(wxCheckBox* box, bool value)
{
    // SetValue alone sends no event. The handler that enables or greys dependent panels runs only
    // from the event sent here, with SetInt carrying the new state as a click's event does.
    box->SetValue(value);
    wxCommandEvent changed(wxEVT_CHECKBOX, box->GetId());
    changed.SetInt(value);
    changed.SetEventObject(box);
    box->GetEventHandler()->ProcessEvent(changed);
}

void Choose(wxRadioButton* radio)
{
    // A radio button only ever reports being selected, so the event always carries 1.
    radio->SetValue(true);
    wxCommandEvent changed(wxEVT_RADIOBUTTON, radio->GetId());
    changed.SetInt(1);
    changed.SetEventObject(radio);
    radio->GetEventHandler()->ProcessEvent(changed);
}

// What the options window says, in the order it says it: its title, its page names, the
// labels of its boxes, texts, switches and buttons.
std::vector<wxString> WindowTexts(OptionsDialog* options)
{
    // Texts are collected depth-first in child order after the title and page names. The same
    // window gives the same order in any language, which lets texts be paired by position.
    std::vector<wxString> texts{options->GetTitle()};
    for (size_t page = 0; page < options->GetBook()->GetPageCount(); ++page)
        texts.push_back(options->GetBook()->GetPageText(page));
    std::function<void(wxWindow*)> walk = [&texts, &walk](wxWindow* window) {
        for (wxWindow* child : window->GetChildren())
        {
            // Text fields and choices are left out. Only these labelled kinds count, and empty
            // labels are skipped below.
            const bool labelled = wxDynamicCast(child, wxStaticText) || wxDynamicCast(child, wxStaticBox) ||
                                  wxDynamicCast(child, wxCheckBox) || wxDynamicCast(child, wxRadioButton) ||
                                  wxDynamicCast(child, wxButton);
            if (labelled && !child->GetLabel().empty())
                texts.push_back(child->GetLabel());
            walk(child);
        }
    };
    walk(options);
    return texts;
}

// Answers a message box with OK and keeps its caption and text.
class RecordMessage : public wxExpectModalBase<wxMessageDialog, RecordMessage>
{
public:
    // Appends the box's title and then its message, two entries per box, and answers OK so the
    // modal call returns. The vector is not owned and must outlive the expectation.
    explicit RecordMessage(std::vector<wxString>* said) : m_said(said) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        m_said->push_back(dialog->GetTitle());
        m_said->push_back(dialog->GetMessage());
        return wxID_OK;
    }

private:
    std::vector<wxString>* m_said;
};

}  // namespace

TEST_F(OptionsWindowTest, ShowsTheStoredValues)
{
    // Stored values the window must show. The replacement text "a:b" comes back as "ab" in its
    // field.
    ConfigWriteString(wxS("/notebook/replace_char"), wxS("a:b"));
    ConfigWriteBool(wxS("/tree/save_dir"), false);
    ConfigWriteBool(wxS("/notebook/save_content"), false);
    ConfigWriteBool(wxS("/list/sort_by_dir"), false);
    ConfigWriteString(wxS("/notebook/capitalize"), wxS("-_"));
    ConfigWriteString(wxS("/notebook/tab_2/quickmove"), wxS("/music/quick"));
    ConfigWriteString(wxS("/list/player"), wxS("/usr/bin/mpv"));
    ConfigWriteBool(wxS("/proxy/use_proxy"), true);
    ConfigWriteString(wxS("/proxy/address"), wxS("proxy.lan"));
    ConfigWriteString(wxS("/proxy/port"), wxS("3128"));
    ConfigWriteString(wxS("/proxy/login"), wxS("alice"));
    // The password is kept only in the test keyring, so the field can show it only if the window
    // reads the keyring.
    ASSERT_EQ(m_keyring.Store(wxS("/proxy/password"), wxS("s3cret")).status, SecretReply::Done);
    WorkIn(wxS(KESTREL_BUILD_DIR));  // where the build put the pictures, as beside the program
    MakeFrame();
    m_frame->SetSize(wxRect(0, 0, 500, 400));  // in a corner, so that its centre is not the screen's

    OptionsDialog* options = OpenOptions();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->GetTitle(), wxS("Options"));
    EXPECT_EQ(options->GetParent(), m_frame);
    // The window's centre must be within 2 pixels of the screen's centre, not of the frame's
    // centre, which sits in a corner.
    const wxPoint centre = options->GetScreenRect().GetPosition() + options->GetSize() / 2;
    const wxSize screen = wxGetDisplaySize();
    EXPECT_NEAR(centre.x, screen.x / 2, 2);
    EXPECT_NEAR(centre.y, screen.y / 2, 2);

    wxToolbook* book = options->GetBook();
    // Three pages, but only two pictures in the image list, each 64 by 64.
    ASSERT_EQ(book->GetPageCount(), 3u);
    EXPECT_EQ(book->GetPageText(0), wxS("General"));
    EXPECT_EQ(book->GetPageText(1), wxS("Advanced"));
    EXPECT_EQ(book->GetPageText(2), wxS("Proxy"));
    EXPECT_EQ(book->GetSelection(), 0);
    int width = 0;
    int height = 0;
    ASSERT_NE(book->GetImageList(), nullptr);
    EXPECT_EQ(book->GetImageList()->GetImageCount(), 2);
    book->GetImageList()->GetSize(0, width, height);
    EXPECT_EQ(wxSize(width, height), wxSize(64, 64));
    // The pictures drawn for the pages (with transparent corners), not blank stand-ins.
    EXPECT_TRUE(book->GetImageList()->GetBitmap(0).ConvertToImage().HasAlpha());
    EXPECT_TRUE(book->GetImageList()->GetBitmap(1).ConvertToImage().HasAlpha());

    EXPECT_EQ(options->GetReplacementField()->GetValue(), wxS("ab"));
    // The switches follow the keys save_dir, clean_dir, save_content, recursive, sort_by_dir and
    // has_history. The three written false sit at positions 0, 2 and 4; the others keep their true
    // default.
    const bool expected[] = {false, true, false, true, false, true};
    ASSERT_EQ(options->GetGlobalSwitches().size(), 6u);
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(options->GetGlobalSwitches()[i]->GetValue(), expected[i]) << i;
    EXPECT_EQ(options->GetCapitalizeField()->GetValue(), wxS("-_"));
    EXPECT_EQ(options->GetQuickMoveField()->GetValue(), wxS("/music/quick"));
    // A stored player path selects the custom-player radio and enables its field.
    EXPECT_TRUE(options->GetCustomPlayerRadio()->GetValue());
    EXPECT_EQ(options->GetPlayerField()->GetValue(), wxS("/usr/bin/mpv"));
    EXPECT_TRUE(options->GetPlayerField()->IsEnabled());

    EXPECT_TRUE(options->GetUseProxyBox()->GetValue());
    EXPECT_TRUE(options->GetAddressPanel()->IsEnabled());
    EXPECT_EQ(options->GetAddressField()->GetValue(), wxS("proxy.lan"));
    EXPECT_EQ(options->GetPortField()->GetValue(), wxS("3128"));
    // use_login_proxy was not written, so the login box is off and its panel greyed. The stored
    // login and the keyring password are still loaded into their fields.
    EXPECT_FALSE(options->GetUseLoginBox()->GetValue());
    EXPECT_FALSE(options->GetLoginPanel()->IsEnabled());
    EXPECT_EQ(options->GetLoginField()->GetValue(), wxS("alice"));
    EXPECT_EQ(options->GetPasswordField()->GetValue(), wxS("s3cret"));
    EXPECT_TRUE(options->GetPasswordField()->HasFlag(wxTE_PASSWORD));
    // Save has the focus when the window opens.
    EXPECT_EQ(wxWindow::FindFocus(), options->FindWindow(ID_OPTIONS_SAVE));
}

TEST_F(OptionsWindowTest, SeveralWindowsTheLastOneKept)
{
    // Each Edit > Options makes a new window. The frame keeps only the last one, and cancelling it
    // clears that pointer while the first window stays open.
    OptionsDialog* first = OpenOptions();
    OptionsDialog* second = OpenOptions();
    ASSERT_NE(first, second);
    EXPECT_TRUE(first->IsShown());
    EXPECT_EQ(m_frame->GetOptionsWindow(), second);
    Click(second, ID_OPTIONS_CANCEL);
    EXPECT_TRUE(PumpUntil([this] { return m_frame->GetOptionsWindow() == nullptr; }));
    EXPECT_TRUE(first->IsShown());
    first->Close();  // the close box: nothing saved either
    // Neither cancel nor the close box writes the replacement text to the settings file.
    EXPECT_FALSE(wxFileName::FileExists(ConfigFilePath()) && ReadSettingsFile().Contains(wxS("replace_char")));
}

TEST_F(OptionsWindowTest, PlayerAndProxySwitchesEnableTheirFields)
{
    // Address and port are stored without use_proxy, so they load into a greyed panel.
    ConfigWriteString(wxS("/proxy/address"), wxS("proxy.lan"));
    ConfigWriteString(wxS("/proxy/port"), wxS("8080"));
    OptionsDialog* options = OpenOptions();

    // No stored player: the desktop's, its field and button greyed.
    EXPECT_TRUE(options->GetDefaultPlayerRadio()->GetValue());
    EXPECT_FALSE(options->GetPlayerField()->IsEnabled());
    EXPECT_FALSE(options->GetPlayerButton()->IsEnabled());
    Choose(options->GetCustomPlayerRadio());
    EXPECT_TRUE(options->GetPlayerField()->IsEnabled());
    EXPECT_TRUE(options->GetPlayerButton()->IsEnabled());
    Choose(options->GetDefaultPlayerRadio());
    EXPECT_FALSE(options->GetPlayerField()->IsEnabled());

    // The login panel needs both boxes: it stays greyed while only the proxy is on.
    EXPECT_FALSE(options->GetAddressPanel()->IsEnabled());
    EXPECT_FALSE(options->GetLoginPanel()->IsEnabled());
    Toggle(options->GetUseProxyBox(), true);
    EXPECT_TRUE(options->GetAddressPanel()->IsEnabled());
    EXPECT_FALSE(options->GetLoginPanel()->IsEnabled());
    Toggle(options->GetUseLoginBox(), true);
    EXPECT_TRUE(options->GetLoginPanel()->IsEnabled());
    // Turning the proxy off greys the address panel but keeps its text, and the login box keeps
    // its own value.
    Toggle(options->GetUseProxyBox(), false);
    EXPECT_FALSE(options->GetAddressPanel()->IsEnabled());
    EXPECT_EQ(options->GetAddressField()->GetValue(), wxS("proxy.lan"));  // greyed, kept

    // Save writes the proxy off and the login on independently, keeps address and port, and writes
    // "-1" as the player for the default-player radio.
    Click(options, ID_OPTIONS_SAVE);
    ASSERT_TRUE(WaitUntilClosed());
    const std::unique_ptr<wxFileConfig> saved = SavedSettings();
    EXPECT_EQ(saved->ReadLong(wxS("/proxy/use_proxy"), -1), 0);
    EXPECT_EQ(saved->ReadLong(wxS("/proxy/use_login_proxy"), -1), 1);
    EXPECT_EQ(saved->Read(wxS("/proxy/address"), wxS("absent")), wxS("proxy.lan"));
    EXPECT_EQ(saved->Read(wxS("/proxy/port"), wxS("absent")), wxS("8080"));
    EXPECT_EQ(saved->Read(wxS("/list/player"), wxS("absent")), wxS("-1"));
}

TEST_F(OptionsWindowTest, DefaultParametersResetOnlyTheirPage)
{
    ConfigWriteString(wxS("/notebook/replace_char"), wxS("+"));
    ConfigWriteString(wxS("/notebook/capitalize"), wxS("."));
    // All six switches are written false so the defaults button visibly turns each one on.
    for (const char* key : {"/tree/save_dir", "/notebook/clean_dir", "/notebook/save_content", "/tree/recursive",
                            "/list/sort_by_dir", "/tree/has_history"})
        ConfigWriteBool(wxString::FromUTF8(key), false);
    ConfigWriteString(wxS("/notebook/tab_2/quickmove"), wxS("/music/quick"));
    ConfigWriteString(wxS("/list/player"), wxS("/usr/bin/mpv"));
    // The file text before the window opens, compared after each step to show nothing was written.
    const wxString before = ReadSettingsFile();
    OptionsDialog* options = OpenOptions();

    // General defaults reset the replacement field, the capitalize field and every switch. They
    // leave the Advanced page's quick-move folder and custom player alone.
    Click(options, ID_OPTIONS_GENERAL_DEFAULTS);
    EXPECT_EQ(options->GetReplacementField()->GetValue(), wxS("_"));
    EXPECT_EQ(options->GetCapitalizeField()->GetValue(), kSymbols);
    for (wxCheckBox* box : options->GetGlobalSwitches())
        EXPECT_TRUE(box->GetValue()) << box->GetLabel().utf8_str().data();
    EXPECT_EQ(options->GetQuickMoveField()->GetValue(), wxS("/music/quick"));
    EXPECT_TRUE(options->GetCustomPlayerRadio()->GetValue());

    // The custom player is chosen and the replacement edited, so the Advanced defaults can be seen
    // to reset the player, quick move and language while leaving the General field alone.
    Choose(options->GetCustomPlayerRadio());
    options->GetReplacementField()->ChangeValue(wxS("~"));
    Click(options, ID_OPTIONS_ADVANCED_DEFAULTS);
    EXPECT_TRUE(options->GetDefaultPlayerRadio()->GetValue());
    EXPECT_FALSE(options->GetPlayerField()->IsEnabled());
    EXPECT_FALSE(options->GetPlayerButton()->IsEnabled());
    EXPECT_EQ(options->GetQuickMoveField()->GetValue(), wxString());
    EXPECT_EQ(options->GetLanguageChoice()->GetSelection(), 0);  // the test's system language has no catalog
    EXPECT_EQ(options->GetReplacementField()->GetValue(), wxS("~"));

    // Nothing is written before "Save".
    EXPECT_EQ(ReadSettingsFile(), before);
    // Cancelling after using the defaults buttons still writes nothing.
    Click(options, ID_OPTIONS_CANCEL);
    ASSERT_TRUE(WaitUntilClosed());
    EXPECT_EQ(ReadSettingsFile(), before);
}

TEST_F(OptionsWindowTest, LanguagesFromTheCatalogFolders)
{
    // Catalogs are looked for under po/<code>/kestrel.mo in the working folder. The list offers
    // English plus each folder that has a catalog and names a known language, so only French is
    // added here.
    const wxString resources = m_scratch + wxS("/resources");
    CopyCatalog(resources + wxS("/po/fr"));
    CopyCatalog(resources + wxS("/po/xx"));                                 // a catalog, but no language
    wxFileName::Mkdir(resources + wxS("/po/de"), 0700, wxPATH_MKDIR_FULL);  // a language, but no catalog
    WorkIn(resources);
    // An unknown stored language selects the first entry, English.
    ConfigWriteLong(wxS("/app/language"), wxLANGUAGE_UNKNOWN);

    OptionsDialog* options = OpenOptions();
    wxChoice* languages = options->GetLanguageChoice();
    ASSERT_EQ(languages->GetCount(), 2u);
    EXPECT_EQ(languages->GetString(0), wxS("English"));
    EXPECT_EQ(languages->GetString(1), wxS("French"));
    EXPECT_EQ(languages->GetSelection(), 0);

    // Choosing French and saving stores wxLANGUAGE_FRENCH. Reopening selects French, and choosing
    // English again saves 1.
    languages->SetSelection(1);
    Click(options, ID_OPTIONS_SAVE);
    ASSERT_TRUE(WaitUntilClosed());
    EXPECT_EQ(SavedSettings()->ReadLong(wxS("/app/language"), 0), wxLANGUAGE_FRENCH);

    options = OpenOptions();
    EXPECT_EQ(options->GetLanguageChoice()->GetSelection(), 1);
    options->GetLanguageChoice()->SetSelection(0);
    Click(options, ID_OPTIONS_SAVE);
    ASSERT_TRUE(WaitUntilClosed());
    EXPECT_EQ(SavedSettings()->ReadLong(wxS("/app/language"), 0), 1);
}

TEST_F(OptionsWindowTest, ChoosersFillTheirFields)
{
    // The same shell script is written twice. Only the copy given execute rights below counts as a
    // program; notes.txt keeps the mode fopen creates, with no execute bit.
    const wxString notAProgram = m_scratch + wxS("/notes.txt");
    const wxString program = m_scratch + wxS("/my player");
    for (const wxString& file : {notAProgram, program})
        wxFFile(file, wxS("w")).Write(wxS("#!/bin/sh\n"));
    chmod(program.fn_str(), 0755);
    OptionsDialog* options = OpenOptions();
    Choose(options->GetCustomPlayerRadio());

    // Picking a file that is no program shows one message box, answered OK, and leaves the field
    // empty. The fixture's picker records the message and wildcard joined with '|'.
    m_pickedFile = notAProgram;
    wxTEST_DIALOG(Click(options, ID_OPTIONS_CHOOSE_PLAYER),
                  wxExpectModal<wxMessageDialog>(wxID_OK).Describe(wxS("not a program")));
    EXPECT_EQ(options->GetPlayerField()->GetValue(), wxString());
    ASSERT_FALSE(m_fileRequests.empty());
    EXPECT_EQ(m_fileRequests.back(), wxS("Please choose your player|Executable files|*"));

    m_pickedFile = program;
    Click(options, ID_OPTIONS_CHOOSE_PLAYER);
    EXPECT_EQ(options->GetPlayerField()->GetValue(), program);
    m_pickedFile = wxString();  // cancelled
    Click(options, ID_OPTIONS_CHOOSE_PLAYER);
    // An empty answer counts as cancelled and keeps the previous path.
    EXPECT_EQ(options->GetPlayerField()->GetValue(), program);

    // The folder chooser works the same way for the quick-move field, with its own message and no
    // wildcard.
    m_pickedFolder = m_scratch;
    Click(options, ID_OPTIONS_QUICK_MOVE);
    EXPECT_EQ(options->GetQuickMoveField()->GetValue(), m_scratch);
    ASSERT_FALSE(m_folderRequests.empty());
    EXPECT_EQ(m_folderRequests.back(), wxS("Please choose your quick move folder"));
    m_pickedFolder = wxString();
    Click(options, ID_OPTIONS_QUICK_MOVE);
    EXPECT_EQ(options->GetQuickMoveField()->GetValue(), m_scratch);
}

TEST_F(OptionsWindowTest, SaveWritesEveryOptionAndNotifiesTheMainWindow)
{
    // History /music/old, /music/now, /music/later with index 2, so /music/now is current. The
    // History menu starts with three items.
    ConfigWriteString(wxS("/tree/path"), wxS("/music/now"));
    ConfigWriteString(wxS("/tree/history/path1"), wxS("/music/old"));
    ConfigWriteString(wxS("/tree/history/path2"), wxS("/music/now"));
    ConfigWriteString(wxS("/tree/history/path3"), wxS("/music/later"));
    ConfigWriteLong(wxS("/tree/history/index"), 2);
    // A plain password in the settings file, which the window moves into the keyring when it reads
    // it.
    ConfigWriteString(wxS("/proxy/password"), wxS("plain from an old version"));
    MakeFrame();
    ASSERT_EQ(m_frame->GetHistoryMenu()->GetMenuItemCount(), 3u);

    OptionsDialog* options = OpenOptions();
    // The plain password was moved into the keyring as the window read it.
    EXPECT_EQ(options->GetPasswordField()->GetValue(), wxS("plain from an old version"));
    EXPECT_EQ(m_keyring.Lookup(wxS("/proxy/password")).value, wxS("plain from an old version"));

    options->GetReplacementField()->ChangeValue(wxS("-"));
    options->GetGlobalSwitches()[1]->SetValue(false);  // Delete empty folders after moving
    options->GetGlobalSwitches()[3]->SetValue(false);  // Recurcive folders scan
    options->GetCapitalizeField()->ChangeValue(wxS(" ."));
    options->GetQuickMoveField()->ChangeValue(wxS("/music/quick"));
    Choose(options->GetCustomPlayerRadio());
    options->GetPlayerField()->ChangeValue(wxS("/usr/bin/mpv"));
    // The switches are toggled with events so their panels are enabled before their fields are
    // changed.
    Toggle(options->GetUseProxyBox(), true);
    Toggle(options->GetUseLoginBox(), true);
    options->GetAddressField()->ChangeValue(wxS("127.0.0.1"));
    options->GetPortField()->ChangeValue(wxS("3128"));
    options->GetLoginField()->ChangeValue(wxS("alice"));
    options->GetPasswordField()->ChangeValue(wxS("n3w s3cret"));

    // After saving, the history keeps only the current folder. path1 becomes /music/now, the other
    // slots are emptied and the index becomes 1, though the history switch stays on.
    Click(options, ID_OPTIONS_SAVE);
    ASSERT_TRUE(WaitUntilClosed());
    const std::unique_ptr<wxFileConfig> saved = SavedSettings();
    EXPECT_TRUE(saved->ReadBool(wxS("/tree/has_history"), false));
    EXPECT_EQ(saved->Read(wxS("/tree/history/path1"), wxString()), wxS("/music/now"));
    EXPECT_EQ(saved->Read(wxS("/tree/history/path2"), wxString()), wxString());
    EXPECT_EQ(saved->Read(wxS("/tree/history/path3"), wxString()), wxString());
    EXPECT_EQ(saved->ReadLong(wxS("/tree/history/index"), -1), 1);
    EXPECT_EQ(saved->ReadLong(wxS("/app/language"), 0), 1);
    EXPECT_EQ(saved->Read(wxS("/notebook/replace_char"), wxString()), wxS("-"));
    EXPECT_TRUE(saved->ReadBool(wxS("/tree/save_dir"), false));
    EXPECT_FALSE(saved->ReadBool(wxS("/notebook/clean_dir"), true));
    EXPECT_TRUE(saved->ReadBool(wxS("/notebook/save_content"), false));
    EXPECT_FALSE(saved->ReadBool(wxS("/tree/recursive"), true));
    EXPECT_TRUE(saved->ReadBool(wxS("/list/sort_by_dir"), false));
    EXPECT_EQ(saved->Read(wxS("/notebook/capitalize"), wxString()), wxS(" ."));
    EXPECT_EQ(saved->Read(wxS("/notebook/tab_2/quickmove"), wxString()), wxS("/music/quick"));
    EXPECT_EQ(saved->Read(wxS("/list/player"), wxString()), wxS("/usr/bin/mpv"));
    EXPECT_EQ(saved->ReadLong(wxS("/proxy/use_proxy"), 0), 1);
    EXPECT_EQ(saved->ReadLong(wxS("/proxy/use_login_proxy"), 0), 1);
    EXPECT_EQ(saved->Read(wxS("/proxy/address"), wxString()), wxS("127.0.0.1"));
    EXPECT_EQ(saved->Read(wxS("/proxy/port"), wxString()), wxS("3128"));
    EXPECT_EQ(saved->Read(wxS("/proxy/login"), wxString()), wxS("alice"));
    // The password key stays in the file but empty, and neither the new nor the old password text
    // appears anywhere in it. The keyring holds the new one.
    EXPECT_TRUE(saved->HasEntry(wxS("/proxy/password")));
    EXPECT_EQ(saved->Read(wxS("/proxy/password"), wxS("absent")), wxString());
    EXPECT_EQ(ReadSettingsFile().Find(wxS("s3cret")), wxNOT_FOUND);
    EXPECT_EQ(ReadSettingsFile().Find(wxS("old version")), wxNOT_FOUND);
    EXPECT_EQ(m_keyring.Lookup(wxS("/proxy/password")).value, wxS("n3w s3cret"));

    // The main window heard both notifications.
    EXPECT_TRUE(PumpUntil([this] { return m_frame->GetHistoryMenu()->GetMenuItemCount() == 1; }));
    EXPECT_EQ(m_frame->GetHistoryMenu()->FindItemByPosition(0)->GetItemLabelText(), wxS("/music/now"));
    // The organize page's quick-move label must end with the newly saved folder, showing the
    // second notification reached it.
    EXPECT_TRUE(PumpUntil([this] {
        return m_frame->GetNotebook()->GetOrganizePage()->GetQuickMoveLabel()->GetLabel().EndsWith(wxS("/music/quick"));
    }));
}

TEST_F(OptionsWindowTest, UncheckedHistoryIsClearedAndItsMenuGreyed)
{
    ConfigWriteString(wxS("/tree/history/path1"), wxS("/music/a"));
    ConfigWriteString(wxS("/tree/history/path2"), wxS("/music/b"));
    ConfigWriteLong(wxS("/tree/history/index"), 2);
    OptionsDialog* options = OpenOptions();
    // Position 5 is the history switch. Saving with it off empties all ten path keys, sets the
    // index to 0, greys the History item and empties its submenu.
    options->GetGlobalSwitches()[5]->SetValue(false);  // Keep an history about the directories browsed
    Click(options, ID_OPTIONS_SAVE);
    ASSERT_TRUE(WaitUntilClosed());
    const std::unique_ptr<wxFileConfig> saved = SavedSettings();
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(saved->Read(wxString::Format(wxS("/tree/history/path%d"), k), wxString()), wxString()) << k;
    EXPECT_EQ(saved->ReadLong(wxS("/tree/history/index"), -1), 0);
    EXPECT_TRUE(PumpUntil([this] { return !m_frame->GetHistoryItem()->IsEnabled(); }));
    EXPECT_EQ(m_frame->GetHistoryMenu()->GetMenuItemCount(), 0u);
}

// A keyring that is not there, and one that never answers: "Save" keeps everything else,
// says once that the password was not stored, and writes it nowhere.
TEST_F(OptionsWindowTest, WithoutKeyringThePasswordIsNotKept)
{
    // Round 0 names the absent keyring service and round 1 the silent keyring's bus name. The name
    // object lasts one loop pass.
    for (int keyring = 0; keyring < 2; ++keyring)
    {
        SilentKeyring silent;
        const KeyringServiceName service(keyring == 0 ? std::string(kAbsentKeyringService) : silent.BusName());
        // The stored password is cleared so that opening has no plain password to move.
        ConfigWriteString(wxS("/proxy/password"), wxString());
        const auto opened = std::chrono::steady_clock::now();
        OptionsDialog* options = OpenOptions();
        // Opening and saving may each wait on the keyring, but for no longer than
        // SecretStore::kTimeLimit plus kSlack.
        EXPECT_LT(std::chrono::steady_clock::now() - opened, SecretStore::kTimeLimit + kSlack);
        options->GetLoginField()->ChangeValue(wxS("alice"));
        options->GetPasswordField()->ChangeValue(wxS("n3w s3cret"));

        const auto saving = std::chrono::steady_clock::now();
        // Save shows exactly one message box, answered OK, and still closes the window. The login
        // is saved and the password stays empty in the file.
        wxTEST_DIALOG(Click(options, ID_OPTIONS_SAVE),
                      wxExpectModal<wxMessageDialog>(wxID_OK).Describe(wxS("password not stored")));
        EXPECT_LT(std::chrono::steady_clock::now() - saving, SecretStore::kTimeLimit + kSlack);
        ASSERT_TRUE(WaitUntilClosed());
        const std::unique_ptr<wxFileConfig> saved = SavedSettings();
        EXPECT_EQ(saved->Read(wxS("/proxy/login"), wxString()), wxS("alice"));
        EXPECT_EQ(saved->Read(wxS("/proxy/password"), wxS("absent")), wxString());
        EXPECT_EQ(ReadSettingsFile().Find(wxS("s3cret")), wxNOT_FOUND);
    }
}

// Collects every text one options window shows, in a fixed order, so that windows made in two
// languages can be compared entry by entry.
class OptionsCatalogTest : public OptionsWindowTest
{
protected:
    // Everything an options window says when opened in the stored language: its own texts,
    // the player chooser with a file that is no program, the folder chooser, and "Save"
    // without a keyring.
    void CollectEverythingSaid(std::vector<wxString>& said)
    {
        // The order is fixed: window texts; the player refusal's title and message; the file
        // chooser's message and its wildcard description; the folder chooser's message; then the
        // save-failure title and message.
        OptionsDialog* options = OpenOptions();
        ASSERT_NE(options, nullptr);
        said = WindowTexts(options);
        m_pickedFile = m_scratch + wxS("/notes.txt");
        // Written with no execute right, so the player chooser refuses it and shows a message box.
        wxFFile(m_pickedFile, wxS("w")).Write(wxS("not a program\n"));
        wxTEST_DIALOG(Click(options, ID_OPTIONS_CHOOSE_PLAYER), RecordMessage(&said));
        ASSERT_FALSE(m_fileRequests.empty());
        const wxString fileRequest = m_fileRequests.back();  // "message|description|pattern"
        said.push_back(fileRequest.BeforeFirst('|'));
        // Only the description between the two bars is kept; the pattern after the second bar is
        // left out.
        said.push_back(fileRequest.AfterFirst('|').BeforeFirst('|'));
        Click(options, ID_OPTIONS_QUICK_MOVE);
        ASSERT_FALSE(m_folderRequests.empty());
        said.push_back(m_folderRequests.back());
        // A password is entered so that saving reports it could not be stored. The braces end
        // noKeyring's lifetime right after the save.
        options->GetPasswordField()->ChangeValue(wxS("pw"));
        {
            const KeyringServiceName noKeyring(kAbsentKeyringService);
            wxTEST_DIALOG(Click(options, ID_OPTIONS_SAVE), RecordMessage(&said));
        }
        ASSERT_TRUE(WaitUntilClosed());
    }

    // Destroys the main window and waits until it is gone.
    bool DestroyFrame()
    {
        // m_frame is cleared first so the fixture keeps no pointer to the window. Destroy of a
        // top-level window is delayed, so the pump waits until it leaves wxTopLevelWindows.
        wxWindow* frame = m_frame;
        m_frame = nullptr;
        frame->Destroy();
        return PumpUntil([frame] { return !wxTopLevelWindows.Find(frame); });
    }
};

// In French, every text the window and its messages show is the catalog's translation: a
// text added without one shows up here.
TEST_F(OptionsCatalogTest, FrenchCatalogCoversEverythingTheWindowSays)
{
    WorkIn(wxS(KESTREL_BUILD_DIR));  // where the build put the catalogs
    // An unknown language makes the first run English, giving the source texts looked up in the
    // catalog below.
    ConfigWriteLong(wxS("/app/language"), wxLANGUAGE_UNKNOWN);
    std::vector<wxString> english;
    CollectEverythingSaid(english);
    // An ASSERT failing inside the helper only returns from the helper; HasFatalFailure stops the
    // test here.
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(DestroyFrame());

    // The locale lives to the end of the test. The second frame is made after the language is set,
    // so it is built with French texts.
    wxLocale french;
    ASSERT_TRUE(SetUpLanguage(french, wxLANGUAGE_FRENCH));
    MakeFrame();
    std::vector<wxString> inFrench;
    CollectEverythingSaid(inFrench);
    ASSERT_FALSE(HasFatalFailure());
    // Both runs say the same sequence, so entries pair by position. Each English text must have a
    // catalog entry equal to what the French window showed.
    ASSERT_EQ(inFrench.size(), english.size());
    ASSERT_NE(wxTranslations::Get(), nullptr);
    for (size_t i = 0; i < english.size(); ++i)
    {
        const wxString* translation = wxTranslations::Get()->GetTranslatedString(english[i], wxS("kestrel"));
        EXPECT_NE(translation, nullptr) << "no French for " << english[i].utf8_str().data();
        if (translation)
        {
            EXPECT_EQ(inFrench[i], *translation);
        }
    }
    // The window goes before the language it was made in.
    EXPECT_TRUE(DestroyFrame());
}
