// The "Advanced Properties" window opened from the row menu of the real main window, on
// fixture files whose tags mutagen wrote (tests/fixtures/make_picture_fixtures.sh).

#include <algorithm>
#include <vector>

#include <wx/bmpbuttn.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "gui/list/ma_liste.h"
#include "gui/list/mon_choicebook.h"
#include "gui/nav/mon_arbo.h"
#include "gui/tags/adv_properties_dialog.h"
#include "support/file_contents.h"
#include "support/kestrel_window.h"
#include "support/music_folder.h"

namespace
{

// Files in the temporary folder whose name starts with "ksadvpict".
size_t PictureTempFiles()
{
    // Without wxDIR_DIRS, GetAllFiles stays in the temporary folder itself and does not look in
    // its subfolders. The count is taken before and after a run, so any picture file the window
    // leaves behind shows up as a difference.
    wxArrayString files;
    wxDir::GetAllFiles(wxFileName::GetTempDir(), &files, wxS("ksadvpict*"), wxDIR_FILES);
    return files.size();
}

// The texts the window shows, in window order: labels, values and the lyrics box.
std::vector<wxString> ShownTexts(wxWindow* window)
{
    std::vector<wxString> texts;
    // Walks the windows depth first, so a child's own text comes before the texts of its children.
    // The order therefore follows GetChildren at each level.
    for (wxWindow* child : window->GetChildren())
    {
        // A text box is wrapped in brackets and gets " editable" added when the user can edit it.
        // For example, "[First line\nSecond line]" with no suffix means the lyrics box is
        // read-only.
        if (auto* text = wxDynamicCast(child, wxStaticText))
            texts.push_back(text->GetLabel());
        else if (auto* box = wxDynamicCast(child, wxTextCtrl))
            texts.push_back(wxS("[") + box->GetValue() + (box->IsEditable() ? wxS("] editable") : wxS("]")));
        // Recurses into every child, matched or not, so controls placed on inner panels are also
        // collected.
        const std::vector<wxString> inner = ShownTexts(child);
        texts.insert(texts.end(), inner.begin(), inner.end());
    }
    return texts;
}

}  // namespace

// Reuses one frame across calls and tracks how many folder scans it has started.
class AdvancedProperties : public FrameTest
{
protected:
    // Lists the folder holding the picture fixtures (each under its own name) and shows `page`.
    void ShowPictureFixtures(MusicPage page)
    {
        // Each pair is the fixture's path under the fixtures folder, then the name it gets in the
        // music folder. Adding 9 skips "pictures/", so "pictures/jpeg.mp3" becomes "jpeg.mp3". The
        // pointers point into m_names, so they are taken only after m_names is fully built,
        // because push_back could move the strings.
        std::vector<std::pair<const char*, const char*>> files;
        wxArrayString names;
        // An empty filespec matches every file, and wxDIR_FILES leaves out subfolders.
        wxDir::GetAllFiles(wxS(KESTREL_FIXTURES "/pictures"), &names, wxString(), wxDIR_FILES);
        m_names.clear();
        for (const wxString& name : names)
            m_names.push_back("pictures/" + wxFileName(name).GetFullName().utf8_string());
        for (const std::string& name : m_names)
            files.emplace_back(name.c_str(), name.c_str() + 9);
        m_folder = MakeMusicFolder(m_scratch + wxS("/music"), files);
        if (!m_frame)
            ShowFrame();
        Tree().SetPath(m_folder);
        // m_scans is the running total of scans this frame has started, so a second call waits for
        // the second scan, not the first.
        WaitForScans(++m_scans);
        Lists().SetSelection(page);
    }

    // Selects the row of `name` alone in the list shown and opens the window from its menu.
    AdvPropertiesDialog* OpenFor(const wxString& name)
    {
        MaListe& list = *Lists().GetCurrentList();
        long found = -1;
        for (long row = 0; row < list.GetModel().GetRowCount(); ++row)
        {
            // Selects the matching row and deselects every other one, so the menu command acts on
            // this one file only. If the name appears twice, both rows stay selected and found
            // holds the last one.
            list.SelectRow(row, list.GetCellText(row, ColName) == name);
            if (list.GetCellText(row, ColName) == name)
                found = row;
        }
        // A missing name is reported but the test goes on; the window checks below then fail.
        EXPECT_NE(found, -1) << name;
        // Sends the menu command straight to the list instead of opening the popup menu.
        wxCommandEvent menu(wxEVT_MENU, ID_LIST_ADVANCED_PROPERTIES);
        list.GetEventHandler()->ProcessEvent(menu);
        // The list keeps the window it opened. The cast gives null if that window is of another
        // type, and callers ASSERT on the result.
        auto* window = dynamic_cast<AdvPropertiesDialog*>(list.GetPropertiesWindow());
        EXPECT_TRUE(window && window->IsShown());
        return window;
    }

    void Close(AdvPropertiesDialog* window)
    {
        wxCommandEvent ok(wxEVT_BUTTON, ID_ADV_PROPERTIES_OK);
        window->GetEventHandler()->ProcessEvent(ok);
        // Waits until the window leaves wxTopLevelWindows, that is, until it is destroyed and not
        // merely hidden.
        EXPECT_TRUE(PumpUntil([window] { return !wxTopLevelWindows.Find(window); }));
    }

    wxString m_folder;
    std::vector<std::string> m_names;
    int m_scans = 0;
};

TEST_F(AdvancedProperties, PictureOfEveryFormatShownAtItsSize)
{
    // Taken before any window opens, to prove at the end that showing pictures leaves no temporary
    // files.
    const size_t tempFilesBefore = PictureTempFiles();
    const struct
    {
        MusicPage page;
        const char* file;
        wxSize shown;  // wxDefaultSize: no picture
    } cases[] = {
        {PageMp3V2, "jpeg.mp3", wxSize(24, 16)},
        {PageMp3V2, "png.mp3", wxSize(20, 30)},
        {PageMp3V2, "bmp.mp3", wxSize(12, 10)},
        {PageMp3V2, "gif.mp3", wxSize(18, 14)},
        {PageMp3V2, "large.mp3", wxSize(500, 250)},  // 800 x 400, scaled to fit
        {PageMp3V2, "corrupt-picture.mp3", wxDefaultSize},
        {PageMp3V2, "texts.mp3", wxDefaultSize},
        {PageMp3V1, "jpeg.mp3", wxDefaultSize},  // an ID3v1 tag holds no picture
        {PageOgg, "jpeg-coverart.ogg", wxSize(24, 16)},
        {PageOgg, "png-coverart.ogg", wxSize(20, 30)},
        {PageOgg, "bmp-coverart.ogg", wxSize(12, 10)},
        {PageOgg, "gif-coverart.ogg", wxSize(18, 14)},
        {PageOgg, "jpeg-block.ogg", wxSize(24, 16)},
        {PageOgg, "png-block.ogg", wxSize(20, 30)},
        {PageOgg, "bmp-block.ogg", wxSize(12, 10)},
        {PageOgg, "gif-block.ogg", wxSize(18, 14)},
        {PageOgg, "coverart-linebreak.ogg", wxSize(24, 16)},
        {PageOgg, "coverart-nomime.ogg", wxDefaultSize},
        {PageFlac, "jpeg.flac", wxSize(24, 16)},
        {PageFlac, "png.flac", wxSize(20, 30)},
        {PageFlac, "bmp.flac", wxSize(12, 10)},
        {PageFlac, "gif.flac", wxSize(18, 14)},
        {PageMp4, "jpeg.m4a", wxSize(24, 16)},
        {PageMp4, "png.m4a", wxSize(20, 30)},
        {PageMp4, "bmp.m4a", wxSize(12, 10)},
        {PageMp4, "gif.m4a", wxSize(18, 14)},
    };
    // Lists the folder once. Each case then only switches the page over the same files.
    ShowPictureFixtures(PageMp3V2);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.file);
        Lists().SetSelection(c.page);
        const wxString name = wxString::FromUTF8(c.file);
        // The bytes are read before the window opens and compared after it closes, so any write
        // while viewing fails the case.
        const std::string before = ReadBytes(m_folder + wxS("/") + name);
        AdvPropertiesDialog* window = OpenFor(name);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->GetTitle(), wxS("Advanced Properties"));
        EXPECT_EQ(window->GetFilePath(), m_folder + wxS("/") + name);
        if (c.shown == wxDefaultSize)
        {
            EXPECT_EQ(window->GetPictureButton(), nullptr);
        }
        else
        {
            ASSERT_NE(window->GetPictureButton(), nullptr);
            // Checks the bitmap's size, not the button's, so a scaled picture is judged by its
            // scaled size.
            EXPECT_EQ(window->GetPictureButton()->GetBitmapLabel().GetSize(), c.shown);
            EXPECT_TRUE(window->GetPictureButton()->IsShownOnScreen());
        }
        // Picture, then icon, then the texts and OK; the file is never written.
        ASSERT_NE(window->GetIconButton(), nullptr);
        if (window->GetPictureButton())
        {
            // Picture above icon means a smaller y inside the window.
            EXPECT_LT(window->GetPictureButton()->GetPosition().y, window->GetIconButton()->GetPosition().y);
        }
        EXPECT_TRUE(window->FindWindow(ID_ADV_PROPERTIES_OK)->IsShownOnScreen());
        Close(window);
        EXPECT_EQ(ReadBytes(m_folder + wxS("/") + name), before);
    }
    EXPECT_EQ(PictureTempFiles(), tempFilesBefore);
}

TEST_F(AdvancedProperties, TextsOfTheTagAndTheFileLaidOut)
{
    ShowPictureFixtures(PageMp3V2);
    AdvPropertiesDialog* window = OpenFor(wxS("texts.mp3"));
    ASSERT_TRUE(window);
    const std::vector<wxString> shown = ShownTexts(window);
    // Looks for each expected text starting at the previous match, so it checks a subsequence and
    // allows other texts in between. For example, {"Size:", "Creation:"} passes when "Size:" comes
    // anywhere before "Creation:". Because the search starts at the match itself, two equal
    // expected texts in a row can match the same entry.
    const auto showsInOrder = [&](const std::vector<wxString>& expected) {
        auto at = shown.begin();
        for (const wxString& text : expected)
        {
            at = std::find(at, shown.end(), text);
            if (at == shown.end())
                return ::testing::AssertionFailure() << "\"" << text.utf8_string() << "\" not shown in order";
        }
        return ::testing::AssertionSuccess();
    };
    EXPECT_TRUE(showsInOrder({wxS("Size:"), wxS("Last access:"), wxS("Last modification:"), wxS("Creation:"),
                              wxS("Comment:"), wxS("A quiet comment"), wxS("Composer:"), wxS("Zoë Composer"),
                              wxS("Encoded by:"), wxS("Kestrel Encoder"), wxS("Copyright:"), wxS("2024 Kestrel"),
                              wxS("Lyrics:"), wxS("[First line\nSecond line]"), wxS("BPM:"), wxS("120")}));
    // The size of the file as the grid gives it.
    EXPECT_TRUE(showsInOrder({wxS("Size:"), wxFileName::GetHumanReadableSize(
                                                wxFileName(m_folder + wxS("/texts.mp3")).GetSize(), wxString(), 1)}));
    Close(window);

    // Switches to the Ogg page of the same folder. The non-ASCII composer must also come through
    // from the Ogg file's tag.
    Lists().SetSelection(PageOgg);
    window = OpenFor(wxS("texts.ogg"));
    ASSERT_TRUE(window);
    const std::vector<wxString> oggShown = ShownTexts(window);
    EXPECT_NE(std::find(oggShown.begin(), oggShown.end(), wxS("Zoë Composer")), oggShown.end());
    Close(window);
}

TEST_F(AdvancedProperties, ABrokenFileShowsTheIconAndOk)
{
    // A new folder of three broken files, listed in a freshly shown frame. That is why one scan is
    // awaited below.
    const wxString folder = MakeMusicFolder(m_scratch + wxS("/broken"),
                                            {{"garbage.ogg", "g.ogg"}, {"truncated.mp3", "t.mp3"}, {"", "e.m4a"}});
    ShowFrame();
    Tree().SetPath(folder);
    WaitForScans(1);
    // Each file is opened from the page for its own format.
    for (const auto& [page, name] :
         {std::pair<MusicPage, const wchar_t*>{PageOgg, L"g.ogg"}, {PageMp3V2, L"t.mp3"}, {PageMp4, L"e.m4a"}})
    {
        SCOPED_TRACE(wxString(name).utf8_string());
        Lists().SetSelection(page);
        AdvPropertiesDialog* window = OpenFor(name);
        ASSERT_TRUE(window);
        // Even with unreadable tags the window opens: no picture, but the icon and OK are there.
        EXPECT_EQ(window->GetPictureButton(), nullptr);
        EXPECT_NE(window->GetIconButton(), nullptr);
        EXPECT_TRUE(window->FindWindow(ID_ADV_PROPERTIES_OK)->IsShownOnScreen());
        Close(window);
    }
}
