// The tabs' contents saved when the main window closes and restored at the next start, under
// the "/notebook/save_content" switch.

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/config.h>
#include <wx/radiobox.h>
#include <wx/textctrl.h>

#include "book_test_support.h"
#include "gui/ops/generate_page.h"
#include "gui/ops/organize_page.h"
#include "gui/ops/rename_page.h"
#include "gui/ops/tag_copy_page.h"

// These tests check what the notebook's tabs store when the window closes and what they show again
// when a new window starts.
class BookState : public BookTest
{
protected:
    // What the user leaves in the tabs before closing.
    void FillTabs()
    {
        // Every value differs from its default (skip-blank is on by default, the generate
        // replacement choice defaults to 1, the separators to "_-_:"). A restore therefore cannot
        // pass just by falling back to defaults.
        m_book->GetOrganizePage()->GetPatternField()->SetValue(wxS("%4/%1/%2"));
        m_book->GetRenamePage()->GetPatternField()->SetValue(wxS("%5 - %1"));
        TagCopyPage* copy = m_book->GetTagCopyPage();
        copy->GetReplacementChoice()->SetSelection(1);
        copy->GetSkipBlankSourceCheckBox()->SetValue(false);
        copy->GetFieldCheckBox(TagField::Artist)->SetValue(true);
        copy->GetFieldCheckBox(TagField::Track)->SetValue(true);
        copy->GetCaseChoice()->SetSelection(3);
        GeneratePage* generate = m_book->GetGeneratePage();
        generate->GetBothTagsCheckBox()->SetValue(true);
        generate->GetSkipBlankSourceCheckBox()->SetValue(false);
        generate->GetReplacementChoice()->SetSelection(0);
        generate->GetSeparatorsField()->SetValue(wxS("-:"));
        generate->GetFieldEntry(TagField::Title)->SetValue(wxS("%2"));
        generate->GetFieldEntry(TagField::Year)->SetValue(wxS("%1"));
        generate->GetFieldEntry(TagField::Genre)->SetValue(wxS("Rock"));
    }

    // The window closes and a new one starts.
    void Restart()
    {
        // Saving comes before Destroy, the order in which a real close runs. Destroy of a
        // top-level window finishes during idle time, so the pointer is cleared and events are
        // pumped before a new window is made.
        m_book->SaveState();
        m_frame->Destroy();
        m_frame = nullptr;
        Pump(20);
        MakeWindow();
    }

    bool StoredKeyExists(const wxString& key) { return wxConfigBase::Get()->HasEntry(key); }
};

TEST_F(BookState, ContentsComeBackAfterARestart)
{
    MakeWindow();
    FillTabs();
    Restart();

    EXPECT_EQ(m_book->GetOrganizePage()->GetPatternField()->GetValue(), wxS("%4/%1/%2"));
    // The preview spells out each code by name: %4, %1 and %2 become Genre, Artist and Album here.
    EXPECT_EQ(m_book->GetOrganizePage()->GetPreview()->GetValue(), wxS("<Genre>/<Artist>/<Album>"));
    EXPECT_EQ(m_book->GetOrganizePage()->GetAcceptedPattern(), wxS("%4/%1/%2"));
    EXPECT_EQ(m_book->GetRenamePage()->GetPatternField()->GetValue(), wxS("%5 - %1"));
    // On the rename page %1 stands for Title and %5 for Track, so the same code can mean a
    // different field on each page.
    EXPECT_EQ(m_book->GetRenamePage()->GetPreview()->GetValue(), wxS("<Track> - <Title>"));

    TagCopyPage* copy = m_book->GetTagCopyPage();
    EXPECT_EQ(copy->GetReplacementChoice()->GetSelection(), 1);
    EXPECT_FALSE(copy->GetSkipBlankSourceCheckBox()->GetValue());
    // Only the two fields FillTabs checked come back checked; every other field in kTagWriteOrder
    // stays off.
    for (TagField field : kTagWriteOrder)
        EXPECT_EQ(copy->GetFieldCheckBox(field)->GetValue(), field == TagField::Artist || field == TagField::Track);
    EXPECT_EQ(copy->GetCaseChoice()->GetSelection(), 3);

    GeneratePage* generate = m_book->GetGeneratePage();
    EXPECT_TRUE(generate->GetBothTagsCheckBox()->GetValue());
    EXPECT_FALSE(generate->GetSkipBlankSourceCheckBox()->GetValue());
    EXPECT_EQ(generate->GetReplacementChoice()->GetSelection(), 0);
    EXPECT_EQ(generate->GetSeparatorsField()->GetValue(), wxS("-:"));
    EXPECT_EQ(generate->GetFieldEntry(TagField::Title)->GetValue(), wxS("%2"));
    EXPECT_EQ(generate->GetFieldEntry(TagField::Year)->GetValue(), wxS("%1"));
    EXPECT_EQ(generate->GetFieldEntry(TagField::Genre)->GetValue(), wxS("Rock"));
    EXPECT_TRUE(generate->GetFieldEntry(TagField::Artist)->GetValue().empty());
}

TEST_F(BookState, SwitchedOffNothingIsRestoredNorWritten)
{
    // Stored values are written first, then the switch is turned off. With the switch off, the
    // window must ignore what is stored and show its defaults, such as "_-_:" instead of "+".
    ConfigWriteString(wxS("/notebook/comboCopyMove_val"), wxS("%1"));
    ConfigWriteString(wxS("/notebook/tab_5/gen_separators"), wxS("+"));
    ConfigWriteBool(wxS("/notebook/save_content"), false);
    MakeWindow();

    EXPECT_TRUE(m_book->GetOrganizePage()->GetPatternField()->GetValue().empty());
    EXPECT_TRUE(m_book->GetOrganizePage()->GetPreview()->GetValue().empty());
    EXPECT_EQ(m_book->GetGeneratePage()->GetSeparatorsField()->GetValue(), wxS("_-_:"));
    EXPECT_FALSE(m_book->GetTagCopyPage()->GetSkipBlankSourceCheckBox()->GetValue());
    EXPECT_EQ(m_book->GetGeneratePage()->GetReplacementChoice()->GetSelection(), 0);

    FillTabs();
    m_book->SaveState();
    // SaveState leaves the stored "%1" as it was and adds no new keys while the switch is off.
    EXPECT_EQ(ConfigReadString(wxS("/notebook/comboCopyMove_val"), wxString()), wxS("%1"));
    EXPECT_FALSE(StoredKeyExists(wxS("/notebook/comboRename_val")));
    EXPECT_FALSE(StoredKeyExists(wxS("/notebook/tab_4/title")));
}

TEST_F(BookState, MissingKeysGiveTheDefaults)
{
    MakeWindow();
    EXPECT_TRUE(m_book->GetTagCopyPage()->GetSkipBlankSourceCheckBox()->GetValue());
    EXPECT_EQ(m_book->GetTagCopyPage()->GetReplacementChoice()->GetSelection(), 0);
    EXPECT_EQ(m_book->GetGeneratePage()->GetReplacementChoice()->GetSelection(), 1);
    EXPECT_TRUE(m_book->GetGeneratePage()->GetSkipBlankSourceCheckBox()->GetValue());
    EXPECT_EQ(m_book->GetGeneratePage()->GetSeparatorsField()->GetValue(), wxS("_-_:"));
}

// Values a hand-edited settings file can hold: each control keeps a value it can show.
TEST_F(BookState, MalformedStoredValuesFallBackToUsableOnes)
{
    // The organize pattern containing ":" and the rename pattern containing "/" are both refused
    // and the fields stay empty. Case choice 9 is out of range and becomes 0, replacement -3
    // becomes the default 1, and empty separators become "_-_:".
    ConfigWriteString(wxS("/notebook/comboCopyMove_val"), wxS("%1:%2"));
    ConfigWriteString(wxS("/notebook/comboRename_val"), wxS("%1/%2"));
    ConfigWriteLong(wxS("/notebook/tab_4/capitalize"), 9);
    ConfigWriteLong(wxS("/notebook/tab_5/gen_replace"), -3);
    ConfigWriteString(wxS("/notebook/tab_5/gen_separators"), wxString());
    MakeWindow();

    EXPECT_TRUE(m_book->GetOrganizePage()->GetPatternField()->GetValue().empty());
    EXPECT_TRUE(m_book->GetOrganizePage()->GetPreview()->GetValue().empty());
    EXPECT_TRUE(m_book->GetRenamePage()->GetPatternField()->GetValue().empty());
    EXPECT_EQ(m_book->GetTagCopyPage()->GetCaseChoice()->GetSelection(), 0);
    EXPECT_EQ(m_book->GetGeneratePage()->GetReplacementChoice()->GetSelection(), 1);
    EXPECT_EQ(m_book->GetGeneratePage()->GetSeparatorsField()->GetValue(), wxS("_-_:"));
}
