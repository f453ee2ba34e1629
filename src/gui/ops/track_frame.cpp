/*
 * Builds the Auto Track window and runs its numbering. The constructor lays out a start choice
 * from 1 to 99, a both-tags switch that exists only over an MP3 list, and a restart switch, each
 * switch preset from the settings. NumberSelection takes the full paths of the rows selected in
 * the list shown at that moment and hands them, with the options, to NumberTracks. It then shows
 * each file's write results in its row and counts the failed files for one error report. The Close
 * button writes the switches back to the settings before destroying the window.
 */
#include "gui/ops/track_frame.h"

#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "core/app/config.h"
#include "core/ops/leading_number.h"
#include "core/ops/track_numbering.h"
#include "gui/list/ma_liste.h"
#include "gui/ops/list_tag_cells.h"
#include "gui/ops/task_error_report.h"

// clang-format off
wxBEGIN_EVENT_TABLE(TrackFrame, wxFrame)
    EVT_BUTTON(ID_TRACK_GENERATE, TrackFrame::OnGenerate)
    EVT_BUTTON(ID_TRACK_CLOSE, TrackFrame::OnCloseButton)
wxEND_EVENT_TABLE()
// clang-format on

namespace
{

// Settings keys of the two switches; they are read when the window is built and written only by
// the Close button, so the close box keeps the stored values.
const wxString kBothTagsKey = wxS("/trackframe/id3v1and2");
const wxString kRestartKey = wxS("/trackframe/restartOnFolder");

// The two MP3 pages; only over them does the window offer to write both ID3 tags.
bool IsMp3Page(int page)
{
    return page == PageMp3V2 || page == PageMp3V1;
}

// Item n - 1 holds the text of n, so selection 0, the preset, starts counting at 1.
wxArrayString StartNumbers()
{
    wxArrayString numbers;
    for (int n = 1; n <= 99; ++n)
        numbers.Add(wxString::Format(wxS("%d"), n));
    return numbers;
}

}  // namespace

TrackFrame::TrackFrame(wxWindow* parent, MonChoicebook* lists, wxWindowID id, const wxString& title, const wxPoint& pos,
                       const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style), m_lists(lists)
{
    auto* panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    auto* notice = new wxStaticText(
        panel, wxID_ANY,
        _("You can automatically fill in track numbers.\nAttention :\nMake sure that the list is sorted by folders !"));
    m_start = new wxChoice(panel, wxID_ANY, wxDefaultPosition, wxSize(50, -1), StartNumbers());
    m_start->SetSelection(0);
    // Over any other page m_bothTags stays null, and every later use checks it before reading it.
    if (lists && IsMp3Page(lists->GetSelection()))
    {
        m_bothTags = new wxCheckBox(panel, wxID_ANY, _("Generate ID3V1 and ID3V2"));
        m_bothTags->SetValue(ConfigReadBool(kBothTagsKey, false));
    }
    m_restart = new wxCheckBox(panel, wxID_ANY, _("Reset counter on new folder"));
    // The restart switch is on unless the settings say otherwise; the both-tags switch is off by
    // default.
    m_restart->SetValue(ConfigReadBool(kRestartKey, true));

    auto* startRow = new wxBoxSizer(wxHORIZONTAL);
    startRow->Add(new wxStaticText(panel, wxID_ANY, _("Start with :")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    startRow->Add(m_start, 0, wxALL, 5);
    auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    buttonRow->Add(new wxButton(panel, ID_TRACK_GENERATE, _("Generate")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    buttonRow->Add(new wxButton(panel, ID_TRACK_CLOSE, _("Close")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(notice, 0, wxALL, 5);
    column->AddStretchSpacer();
    column->Add(startRow);
    column->AddStretchSpacer();
    if (m_bothTags)
        column->Add(m_bothTags, 0, wxALL, 5);
    column->Add(m_restart, 0, wxALL, 5);
    column->AddStretchSpacer();
    column->Add(buttonRow);
    panel->SetSizer(column);
    column->Fit(panel);

    auto* frameSizer = new wxBoxSizer(wxVERTICAL);
    frameSizer->Add(panel, 1, wxEXPAND | wxALL, 0);
    SetSizer(frameSizer);
    Layout();
}

void TrackFrame::NumberSelection()
{
    // The list is looked up at each press rather than at opening, so numbering follows whichever
    // list is shown now; a destroyed choicebook leaves the weak reference null.
    MaListe* list = m_lists ? m_lists->GetCurrentList() : nullptr;
    if (!list)
        return;
    const std::vector<long> rows = list->GetModel().GetSelectedRows();
    // With no list or no selection, nothing is written and no message is shown.
    if (rows.empty())
        return;
    std::vector<wxString> paths;
    paths.reserve(rows.size());
    for (long row : rows)
        paths.push_back(list->GetFullPath(row));

    NumberingOptions options;
    // The selected text, for example "7", goes through LeadingNumber to become the first number.
    options.start = LeadingNumber(m_start->GetStringSelection());
    options.restartPerFolder = m_restart->GetValue();
    options.bothMp3Tags = m_bothTags && m_bothTags->GetValue();
    // 1 when the list shown is the ID3v2 page, 0 for every other page.
    options.firstVersion = list->GetPage() == PageMp3V2 ? 1 : 0;

    int failedFiles = 0;
    {
        // The busy cursor lives only in this block, so it is gone before the error box can open.
        wxBusyCursor busy;
        // The loop pairs results[i] with rows[i], relying on NumberTracks answering in the order
        // of the paths it was given.
        const std::vector<std::vector<TagWriteResult>> results = NumberTracks(paths, options);
        for (size_t i = 0; i < results.size(); ++i)
        {
            ShowTagPassResults(*list, rows[i], results[i]);
            // A file counts once as failed, however many of its tag writes failed.
            if (!AllSaved(results[i]))
                ++failedFiles;
        }
    }
    ShowTaskErrorReport(failedFiles);
}

void TrackFrame::OnGenerate(wxCommandEvent& event)
{
    NumberSelection();
}

void TrackFrame::OnCloseButton(wxCommandEvent& event)
{
    // The both-tags choice is stored only while an MP3 list is still shown, so closing over
    // another page leaves the stored value as it was.
    if (m_bothTags && m_lists && IsMp3Page(m_lists->GetSelection()))
        ConfigWriteBool(kBothTagsKey, m_bothTags->GetValue());
    ConfigWriteBool(kRestartKey, m_restart->GetValue());
    Destroy();
}
