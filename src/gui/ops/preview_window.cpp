#include "gui/ops/preview_window.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>

#include "gui/list/check_list_ctrl.h"
#include "gui/ops/book_ids.h"
#include "gui/ops/modal_frame.h"

PreviewWindow::PreviewWindow(wxWindow* parent, const std::vector<PreviewColumn>& columns, int okId)
    : m_stateColumn(int(columns.size()) - 1)
{
    auto* frame = new wxModalFrame(parent, wxID_ANY, _("Rename"), wxPoint(200, 200), wxSize(800, 600),
                                   wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT, wxS("frame"));
    frame->SetBackgroundColour(wxColour(230, 230, 230));
    auto* list = new wxCheckListCtrl(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT);
    for (size_t i = 0; i < columns.size(); ++i)
        list->InsertColumn(long(i), columns[i].header, wxLIST_FORMAT_LEFT, columns[i].width);
    auto* ok = new wxButton(frame, okId, _("OK"));
    auto* cancel = new wxButton(frame, ID_PREVIEW_CANCEL, _("Cancel"));

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(ok);
    buttons->AddSpacer(8);
    buttons->Add(cancel, 0, wxEXPAND | wxALL, 0);
    buttons->AddSpacer(8);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(list, 1, wxEXPAND | wxALL, 0);
    sizer->AddSpacer(8);
    // At the bottom already: a vertical box places its last items there.
    sizer->Add(buttons, 0, wxALIGN_RIGHT);
    sizer->AddSpacer(8);
    frame->SetSizer(sizer);

    m_frame = frame;
    m_list = list;
    m_ok = ok;
    m_cancel = cancel;
}

void PreviewWindow::Show()
{
    if (!m_frame)
        return;
    m_frame->Centre(wxBOTH);
    // Maximised before it is shown: the state then goes with the window when it is mapped,
    // rather than as a later request that only a window manager would carry out.
    m_frame->Maximize();
    m_frame->Show();
}

void PreviewWindow::SetState(long row, const wxString& state)
{
    if (m_list)
        m_list->SetCellText(row, m_stateColumn, state);
}

void PreviewWindow::EndApply()
{
    if (m_cancel)
        m_cancel->SetLabel(_("Close"));
    if (!m_ok || !m_frame)
        return;
    // The pass runs inside the OK button's click: the button goes once that click is over.
    m_ok->Hide();
    m_frame->Layout();
    m_frame->CallAfter([ok = m_ok] {
        if (ok)
            ok->Destroy();
    });
}
