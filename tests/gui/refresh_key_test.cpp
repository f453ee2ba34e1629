// F5 pressed on the real keyboard of the X server, in the real main window: one press is one
// rescan wherever the focus is, and a held F5 (its key-down repeating) is one rescan too.

#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include "gui/list/ma_liste.h"
#include "gui/nav/combo_box.h"
#include "gui/nav/combo_path.h"
#include "gui/nav/mon_arbo.h"
#include "gui/ops/mon_book.h"
#include "gui/ops/tag_box.h"
#include "gui/ops/tags_page.h"
#include "support/kestrel_window.h"
#include "support/key_press.h"
#include "support/music_folder.h"

namespace
{

class RefreshKeySerial : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        ShowFrame();
        const wxString music = MakeMusicFolder(m_scratch + wxS("/music"), {{"id3v2.mp3", "A/01.mp3"}});
        Tree().SetPath(music);
        WaitForScans(1);
    }

    // Where the user may be typing when pressing F5.
    wxWindow* FocusPlace(const std::string& name)
    {
        if (name == "list")
            return &List(PageMp3V2);
        if (name == "tree")
            return Tree().GetTreeCtrl();
        if (name == "tag editor")
            return Book().GetTagsPage()->GetRightBox().GetField(TagField::Title);
        return &PathCombo();
    }

    // Waits until the scans asked for so far are listed and nothing queued asks for another.
    void SettleScans(int expected)
    {
        PumpUntil([&] { return m_scansDone >= expected && !Tree().IsScanning(); });
        ASSERT_TRUE(FlushEvents());
        ASSERT_TRUE(PumpUntil([&] { return !Tree().IsScanning(); }));
    }
};

}  // namespace

TEST_F(RefreshKeySerial, EachPressRescansOnceWhereverTheFocusIs)
{
    int scans = m_scansDone;
    for (const std::string place : {"list", "tree", "tag editor", "path combo"})
    {
        SCOPED_TRACE(place);
        wxWindow* target = FocusPlace(place);
        ASSERT_TRUE(FocusAsUser(target));
        for (int press = 1; press <= 5; ++press)
        {
            SCOPED_TRACE(press);
            ASSERT_TRUE(PressKey(WXK_F5));
            SettleScans(scans + 1);
            EXPECT_EQ(m_scansDone, ++scans) << "one press, one rescan";
            scans = m_scansDone;
        }
    }
}

TEST_F(RefreshKeySerial, AHeldKeyRescansOnceAndTheNextPressAgain)
{
    ASSERT_TRUE(FocusAsUser(&List(PageMp3V2)));
    int scans = m_scansDone;
    for (int hold = 1; hold <= 2; ++hold)
    {
        SCOPED_TRACE(hold);
        KeyEventCounter keys(WXK_F5);
        wxUIActionSimulator keyboard;
        ASSERT_TRUE(keyboard.KeyDown(WXK_F5));
        // The X server repeats a held key about 14 times a second.
        EXPECT_TRUE(PumpUntil([&keys] { return keys.Downs() >= 4; })) << keys.Downs() << " key-downs while held";
        ASSERT_TRUE(keyboard.KeyUp(WXK_F5));
        ASSERT_TRUE(PumpUntil([&keys] { return keys.Releases() > 0; })) << "the release reached no window";
        SettleScans(scans + 1);
        EXPECT_EQ(m_scansDone, scans + 1) << "held down, one rescan";
        scans = m_scansDone;
    }
}
