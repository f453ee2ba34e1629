#pragma once
// Modal dialogs in GUI tests. wxTEST_DIALOG(code, expectations...) answers the dialogs `code`
// opens and fails the test on a missing or unexpected one; the fallback hook the test main
// registers fails the test on a dialog shown outside wxTEST_DIALOG (it would otherwise wait
// forever for a click).

#include <functional>

class GTestModalHook;
#define wxTEST_DIALOG_HOOK_CLASS GTestModalHook
#include <wx/msgdlg.h>
#include <wx/progdlg.h>
#include <wx/testing.h>

#include <gtest/gtest.h>

// wxTEST_DIALOG's failures as GoogleTest failures.
class GTestModalHook : public wxTestingModalHook
{
public:
    using wxTestingModalHook::wxTestingModalHook;

protected:
    void ReportFailure(const wxString& message) override { ADD_FAILURE() << message.utf8_str().data(); }
};

// Fails the test and cancels the dialog; registered for the whole run by the test main.
// Hooks registered later (wxTEST_DIALOG's) are asked first.
class FailUnexpectedModal : public wxModalDialogHook
{
protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog*) override {}
};

// A message box that must show `message` under `caption`, answered with `answer`;
// `whileShown` looks at the windows while the box is up.
class ExpectMessageBox : public wxExpectModalBase<wxMessageDialog, ExpectMessageBox>
{
public:
    ExpectMessageBox(const wxString& message, const wxString& caption, int answer = wxID_OK,
                     std::function<void()> whileShown = {})
        : m_message(message), m_caption(caption), m_answer(answer), m_whileShown(std::move(whileShown))
    {
    }

protected:
    int OnInvoked(wxMessageDialog* dialog) const override;
    wxString GetDefaultDescription() const override { return wxS("message box \"") + m_message + wxS("\""); }

private:
    wxString m_message;
    wxString m_caption;
    int m_answer;
    std::function<void()> m_whileShown;
};

// The generic progress window may ask the modal hook although it is not modal (and then
// ignores the answer); inside wxTEST_DIALOG it is expected as an optional dialog.
inline wxExpectDismissableModal<wxGenericProgressDialog> ExpectProgressWindow()
{
    return wxExpectDismissableModal<wxGenericProgressDialog>(wxID_OK).Optional();
}
