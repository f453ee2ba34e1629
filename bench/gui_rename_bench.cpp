// The window side of the rename benchmark: opens the real main window on FOLDER, selects the
// rows of the "MP3 ID3 V2" list, and measures in one run:
//  (a) a bare TagLib loop reading the seven fields of those files (the baseline);
//  (b) "Preview" of the rename tab until the preview window shows its rows;
//  (c) OK of the preview: the apply pass renaming every file and reporting each row;
//  (d) a bare loop of rename() calls on the same files, which also puts their names back.
// Each is the best of three rounds (the folder is listed again between rounds). Needs an X
// server; prints one line of figures.
//
//   gui_rename_bench FOLDER

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <taglib/fileref.h>
#include <taglib/tag.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include "gui/app/kestrel_frame.h"
#include "gui/list/check_list_ctrl.h"
#include "gui/list/list_ctrl_panel.h"
#include "gui/list/ma_liste.h"
#include "gui/list/mon_choicebook.h"
#include "gui/list/scan_job.h"
#include "gui/nav/combo_box.h"
#include "gui/nav/mon_arbo.h"
#include "gui/ops/book_ids.h"
#include "gui/ops/modal_frame.h"
#include "gui/ops/mon_book.h"
#include "gui/ops/rename_page.h"
#include "gui/ops/rename_preview.h"

class BenchApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};
wxIMPLEMENT_APP_NO_MAIN(BenchApp);

namespace
{

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since)
{
    return std::chrono::duration<double>(Clock::now() - since).count();
}

void Pump()
{
    wxTheApp->ProcessPendingEvents();
    wxYield();
}

// Lists the folder again and waits for the end of that scan: the walk starts from a queued
// event, so the list may still hold the rows of the round before when IsScanning is first
// asked.
void ListFolder(MonArbo* tree, const wxString& folder, const int& scansDone)
{
    const int before = scansDone;
    if (tree->GetPath() == folder)
        tree->Rescan();
    else
        tree->SetPath(folder);
    while (scansDone == before || tree->IsScanning())
    {
        Pump();
        wxMilliSleep(1);
    }
    Pump();
}

double BareReadLoop(const std::vector<wxString>& paths)
{
    size_t checksum = 0;
    const auto start = Clock::now();
    for (const wxString& path : paths)
    {
        TagLib::FileRef file(path.fn_str(), true, TagLib::AudioProperties::Average);
        if (const TagLib::Tag* tag = file.tag())
            checksum += tag->title().size() + tag->artist().size() + tag->album().size() + tag->genre().size() +
                        tag->year() + tag->track();
        if (const TagLib::AudioProperties* props = file.audioProperties())
            checksum += unsigned(props->lengthInSeconds());
    }
    const double seconds = Seconds(start);
    return checksum == size_t(-1) ? 0 : seconds;
}

void Press(wxWindow* button)
{
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: gui_rename_bench FOLDER\n");
        return 2;
    }
    wxFileName folderName = wxFileName::DirName(wxString::FromUTF8(argv[1]));
    folderName.MakeAbsolute();
    const wxString folder = folderName.GetPath();
    char configDir[] = "/tmp/kestrel-bench-XXXXXX";
    if (!mkdtemp(configDir))
        return 1;
    wxSetEnv(wxS("XDG_CONFIG_HOME"), wxString::FromUTF8(configDir));
    int wxArgc = 1;
    if (!wxEntryStart(wxArgc, argv))
        return 2;
    wxTheApp->CallOnInit();

    auto* frame = new Kestrel__Frame(nullptr, wxS("Kestrel"));
    frame->Show();
    for (int i = 0; i < 50; ++i)
    {
        Pump();
        wxMilliSleep(2);
    }
    MonArbo* tree = frame->GetTree();
    MonBook* book = frame->GetNotebook();
    MaListe* list = frame->GetListCtrlPanel()->GetChoicebook()->GetList(PageMp3V2);
    int scansDone = 0;
    tree->Bind(
        wxEVT_MENU,
        [&scansDone](wxCommandEvent& event) {
            ++scansDone;
            event.Skip();
        },
        ID_SCAN_DONE);
    // Names unique in each album folder, and not the corpus's own "NN - Title".
    book->GetRenamePage()->GetPatternField()->SetValue(wxS("%1 - %5"));

    double best[4] = {1e30, 1e30, 1e30, 1e30};
    long rows = 0;
    long renamed = 0;
    for (int round = 0; round < 3; ++round)
    {
        ListFolder(tree, folder, scansDone);
        list->SelectAllRows();
        Pump();
        rows = list->GetModel().GetSelectedCount();
        std::vector<wxString> paths;
        for (long row : list->GetModel().GetSelectedRows())
            paths.push_back(list->GetFullPath(row));
        best[0] = std::min(best[0], BareReadLoop(paths));

        auto start = Clock::now();
        Press(wxWindow::FindWindowById(ID_BOOK_RENAME_PREVIEW, book));
        auto* preview = dynamic_cast<RenamePreview*>(book->GetPreview());
        wxCheckListCtrl* checks = preview ? preview->GetWindow().GetList() : nullptr;
        if (!checks)
            return 1;
        while (!checks->IsShownOnScreen() || checks->GetItemCount() != rows)
            Pump();
        checks->Update();
        best[1] = std::min(best[1], Seconds(start));

        start = Clock::now();
        Press(preview->GetWindow().GetOkButton());
        checks->Update();
        best[2] = std::min(best[2], Seconds(start));

        // The files the pass renamed, renamed back: as many renames in the same folders.
        std::vector<std::pair<wxCharBuffer, wxCharBuffer>> names;
        const std::vector<RenameEntry>& entries = preview->GetEntries();
        for (size_t row = 0; row < entries.size(); ++row)
            if (checks->GetCellText(long(row), 2) == wxS("<OK>"))
                names.emplace_back(entries[row].newPath.fn_str(), entries[row].oldPath.fn_str());
        renamed = long(names.size());
        if (renamed != rows)
        {
            // A round that renamed fewer files would time less work.
            std::fprintf(stderr, "round %d renamed %ld of %ld rows\n", round + 1, renamed, rows);
            return 1;
        }
        start = Clock::now();
        for (const auto& [from, to] : names)
            if (std::rename(from.data(), to.data()) != 0)
                return 1;
        best[3] = std::min(best[3], Seconds(start));
        preview->GetWindow().GetFrame()->Close();
        Pump();
    }

    std::printf("rows %ld renamed %ld read_seconds %.3f preview_seconds %.3f apply_seconds %.3f rename_seconds %.3f\n",
                rows, renamed, best[0], best[1], best[2], best[3]);
    std::fflush(stdout);
    _exit(0);  // as the program does: no teardown of the windows
}
