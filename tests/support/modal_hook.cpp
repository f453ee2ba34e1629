#include "support/modal_hook.h"

int FailUnexpectedModal::Enter(wxDialog* dialog)
{
    // The generic progress window calls the hook although it is not modal. (It has no wx
    // class information of its own: wxDynamicCast would take every dialog for one.)
    if (dynamic_cast<wxGenericProgressDialog*>(dialog))
        return wxID_NONE;
    ADD_FAILURE() << "unexpected modal dialog: " << dialog->GetTitle().utf8_str().data();
    return wxID_CANCEL;
}

int ExpectMessageBox::OnInvoked(wxMessageDialog* dialog) const
{
    EXPECT_EQ(dialog->GetMessage(), m_message);
    EXPECT_EQ(dialog->GetCaption(), m_caption);
    if (m_whileShown)
        m_whileShown();
    return m_answer;
}
