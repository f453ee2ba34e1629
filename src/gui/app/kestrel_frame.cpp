/*
 * Builds the main window and routes its commands. The constructor builds the menus, then the
 * panes, then restores the stored sash. The list panel must exist before the folder pane, because
 * the tree is handed the list panel's choicebook. Edit commands are queued to one list, and
 * history clicks become steps passed to the tree through m_moveInHistory. ID_HISTORY_CHANGED
 * rebuilds both the submenu and the path combo's suggestions from the stored history. Closing
 * saves the state, destroys the window and then calls m_endProcess.
 */
#include "gui/app/kestrel_frame.h"

#include <unistd.h>

#include <wx/image.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/splash.h>
#include <wx/splitter.h>

#include "core/app/config.h"
#include "core/app/resource_paths.h"
#include "gui/app/about_box.h"
#include "gui/app/frame_geometry.h"
#include "gui/app/frame_ids.h"
#include "gui/app/help_opener.h"
#include "gui/app/history_menu.h"
#include "gui/app/program_icon.h"
#include "gui/list/list_ctrl_panel.h"
#include "gui/list/ma_liste.h"
#include "gui/list/mon_choicebook.h"
#include "gui/nav/combo_path.h"
#include "gui/nav/mon_arbo.h"
#include "gui/ops/mon_book.h"
#include "gui/options/options_dialog.h"

// clang-format off
wxBEGIN_EVENT_TABLE(Kestrel__Frame, wxFrame)
    EVT_CLOSE(Kestrel__Frame::OnClose)
    EVT_MENU(ID_MENU_QUIT, Kestrel__Frame::OnQuit)
    EVT_MENU(ID_MENU_ABOUT, Kestrel__Frame::OnAbout)
    EVT_MENU(ID_MENU_HELP, Kestrel__Frame::OnHelp)
    EVT_MENU(ID_MENU_REFRESH, Kestrel__Frame::OnEditMenuCommand)
    EVT_MENU(ID_MENU_DELETE, Kestrel__Frame::OnEditMenuCommand)
    EVT_MENU(ID_MENU_SELECT_ALL, Kestrel__Frame::OnEditMenuCommand)
    EVT_MENU_RANGE(ID_HISTORY_FIRST, ID_HISTORY_LAST, Kestrel__Frame::OnHistoryJump)
    EVT_MENU(ID_HISTORY_CHANGED, Kestrel__Frame::OnHistoryChanged)
    EVT_MENU(ID_EDIT_MENU_STATE, Kestrel__Frame::OnEditMenuState)
    EVT_MENU(ID_QUICK_MOVE_CHANGED, Kestrel__Frame::OnQuickMoveChanged)
    EVT_MENU(ID_MENU_OPTIONS, Kestrel__Frame::OnOptions)
wxEND_EVENT_TABLE()
// clang-format on

namespace
{

// The frame cannot be shrunk below this size, which is set in the constructor.
const wxSize kMinimumSize(720, 500);
// Width of the left pane in pixels at the first split; a stored "/tree/splitter" value replaces it
// in the constructor.
constexpr int kInitialSash = 250;
constexpr int kMinimumPaneSize = 10;
// Height of the spacer added before the combo is inserted at index 0, so the gap sits between the
// combo and the tree.
constexpr int kComboTreeGap = 5;

// Shown while the window builds itself; none when the picture is missing or unreadable.
wxSplashScreen* ShowSplash()
{
    const wxString file = FindResource(wxS("splashscreen.png"));
    if (file.empty())
        return nullptr;
    wxImage picture;
    {
        wxLogNull quiet;  // a damaged picture only costs the splash, never a message at start
        if (!picture.LoadFile(file, wxBITMAP_TYPE_ANY) || !picture.IsOk())
            return nullptr;
    }
    // wxSPLASH_NO_TIMEOUT keeps the splash up until the constructor destroys it once the panes are
    // built.
    return new wxSplashScreen(wxBitmap(picture), wxSPLASH_CENTRE_ON_SCREEN | wxSPLASH_NO_TIMEOUT, 0, nullptr, wxID_ANY,
                              wxDefaultPosition, wxDefaultSize, wxSIMPLE_BORDER | wxSTAY_ON_TOP);
}

}  // namespace

// The default process ender calls _exit(0), which skips static destructors and atexit handlers;
// tests replace it through SetProcessEnder.
Kestrel__Frame::Kestrel__Frame(wxWindow* parent, const wxString& title)
    : wxFrame(parent, wxID_ANY, title), m_endProcess([] { _exit(0); }), m_helpActions(SystemHelpActions()),
      m_optionsServices(DesktopOptionsServices())
{
    ConfigStore();

    BuildMenuBar();
    CreateStatusBar();
    SetStatusText(_("Welcome!"));

    // Registering the handlers twice (a second window in one process) logs a warning per handler.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxInitAllImageHandlers();
    // The splash comes after the image handlers are registered, because ShowSplash loads a picture
    // of any type.
    wxSplashScreen* splash = ShowSplash();

    const wxIcon icon = ProgramIcon();
    if (icon.IsOk())
        SetIcon(icon);
    SetMinSize(kMinimumSize);

    BuildPanes();

    const long sash = ConfigReadLong(wxS("/tree/splitter"), -1);
    // -1 means no sash is stored, so the kInitialSash from BuildPanes stays.
    if (sash != -1)
        m_splitter->SetSashPosition(static_cast<int>(sash));

    if (splash)
        splash->Destroy();
}

void Kestrel__Frame::BuildMenuBar()
{
    m_historyMenu = new wxMenu;
    FillHistoryMenu(m_historyMenu);

    auto* fileMenu = new wxMenu;
    m_historyItem = fileMenu->AppendSubMenu(m_historyMenu, _("History"), _("Go to saved path"));
    // The History item is disabled rather than removed when history is off, so RebuildHistory can
    // enable it again later.
    m_historyItem->Enable(ConfigReadBool(wxS("/tree/has_history"), true));
    fileMenu->AppendSeparator();
    fileMenu->Append(ID_MENU_QUIT, _("&Quit\tAlt-F4"), _("Exit application"));

    m_editMenu = new wxMenu;
    m_editMenu->Append(ID_MENU_REFRESH, _("&Refresh\tF5"), _("Refresh the list"));
    m_editMenu->Append(ID_MENU_DELETE, _("&Delete"), _("Delete selected line(s)"));
    m_editMenu->Append(ID_MENU_SELECT_ALL, _("&Select all"), _("Select all items"));
    m_editMenu->AppendSeparator();
    m_editMenu->Append(ID_MENU_OPTIONS, _("&Options"), _("Custom kestrel"));
    // Delete and Select all start disabled until an ID_EDIT_MENU_STATE event reports the list's
    // state.
    m_editMenu->Enable(ID_MENU_DELETE, false);
    m_editMenu->Enable(ID_MENU_SELECT_ALL, false);

    auto* helpMenu = new wxMenu;
    helpMenu->Append(ID_MENU_HELP, _("&Help\tF1"), _("Online help"));
    helpMenu->Append(ID_MENU_ABOUT, _("About"), _("About"));

    auto* menuBar = new wxMenuBar;
    menuBar->Append(fileMenu, _("&File"));
    menuBar->Append(m_editMenu, _("&Edit"));
    menuBar->Append(helpMenu, _("&?"));
    SetMenuBar(menuBar);
}

void Kestrel__Frame::BuildPanes()
{
    m_splitter = new wxSplitterWindow(this, ID_SPLITTER, wxDefaultPosition, wxDefaultSize, wxSP_3D, wxS("splitter"));
    m_splitter->SetMinimumPaneSize(kMinimumPaneSize);

    // The panel is a child of the frame, not of the splitter, because it sits below the splitter
    // in mainSizer.
    m_notebookPanel = new wxPanel(this);
    m_notebookSizer = new wxBoxSizer(wxHORIZONTAL);
    m_notebookPanel->SetSizer(m_notebookSizer);
    m_book = new MonBook(m_notebookPanel);
    PlaceNotebook(m_book);

    m_listCtrlPanel = new ListCtrlPanel(m_splitter);
    m_book->SetChoicebook(m_listCtrlPanel->GetChoicebook());
    // The Edit menu acts on the "MP3 ID3 V2" list.
    m_editMenuList = m_listCtrlPanel->GetChoicebook()->GetList(PageMp3V2);

    m_folderPane = new wxPanel(m_splitter);
    m_folderSizer = new wxBoxSizer(wxVERTICAL);
    m_folderSizer->AddSpacer(kComboTreeGap);
    m_folderPane->SetSizer(m_folderSizer);
    // BuildFolderPane uses m_listCtrlPanel's choicebook, and m_book->SetTree needs the m_tree it
    // creates, so this order is required.
    BuildFolderPane();
    m_book->SetTree(m_tree);

    auto* mainSizer = new wxBoxSizer(wxVERTICAL);
    mainSizer->Add(m_splitter, 1, wxEXPAND | wxALL, 0);
    mainSizer->Add(m_notebookPanel, 0, wxEXPAND | wxALL, 0);
    // The folder pane goes on the left and the list pane on the right.
    m_splitter->SplitVertically(m_folderPane, m_listCtrlPanel, kInitialSash);
    SetSizer(mainSizer);
    mainSizer->Fit(this);
}

void Kestrel__Frame::BuildFolderPane()
{
    MonChoicebook* lists = m_listCtrlPanel->GetChoicebook();
    m_pathCombo = new ComboPath(m_folderPane, wxID_ANY);
    m_tree = new MonArbo(m_folderPane, lists);
    PlacePathCombo(m_pathCombo);
    PlaceTree(m_tree);
    m_pathCombo->SetTree(m_tree);
    // The lambdas capture the tree pointer rather than this.
    lists->SetRescanHandler([tree = m_tree] { tree->Rescan(); });
    SetHistoryMover([tree = m_tree](long step) { tree->MoveInHistory(step); });
    // Seeds the combo from the same stored history that BuildMenuBar put into the submenu.
    ShowHistoryInPathCombo(StoredHistory());
}

void Kestrel__Frame::SelectFolder(const wxString& folder)
{
    m_tree->SelectWithoutScan(folder);
    m_pathCombo->ShowFolder(folder);
}

void Kestrel__Frame::PlacePathCombo(wxWindow* combo)
{
    // Index 0 places the combo above the spacer that BuildPanes added.
    m_folderSizer->Insert(0, combo, 0, wxEXPAND | wxALL, 0);
    m_folderPane->Layout();
}

void Kestrel__Frame::PlaceTree(wxWindow* tree)
{
    m_folderSizer->Add(tree, 1, wxEXPAND | wxALL, 0);
    m_folderPane->Layout();
}

void Kestrel__Frame::PlaceNotebook(wxWindow* notebook)
{
    m_notebookSizer->Add(notebook, 1, wxEXPAND | wxALL, 0);
    Layout();
}

void Kestrel__Frame::SaveState()
{
    SaveFrameGeometry(this);
    ConfigWriteLong(wxS("/tree/splitter"), m_splitter->GetSashPosition());
    // The null checks allow for a state save before the panes exist.
    if (m_listCtrlPanel)
        m_listCtrlPanel->GetChoicebook()->GetList(PageMp3V2)->SaveColumnWidths();
    if (m_book)
        m_book->SaveState();
}

void Kestrel__Frame::OnClose(wxCloseEvent& event)
{
    // SaveState reads the splitter, the list and the notebook, so it runs before Destroy; the
    // process ender runs last.
    SaveState();
    Destroy();
    m_endProcess();
}

void Kestrel__Frame::OnQuit(wxCommandEvent& event)
{
    // Close(true) closes without a veto; OnClose does the saving.
    Close(true);
}

void Kestrel__Frame::OnAbout(wxCommandEvent& event)
{
    ShowAboutBox(this);
}

void Kestrel__Frame::OnHelp(wxCommandEvent& event)
{
    OpenHelp(m_helpActions);
}

void Kestrel__Frame::OnOptions(wxCommandEvent& event)
{
    // Not modal, and a new one at each request: several may be open at once.
    m_optionsWindow = new OptionsDialog(this, wxID_ANY, _("Options"), wxDefaultPosition, wxDefaultSize,
                                        wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX | wxCLIP_CHILDREN |
                                            wxFRAME_FLOAT_ON_PARENT,
                                        m_optionsServices);
    // m_optionsWindow is a weak reference, so it becomes null when that window is destroyed; only
    // the dialog opened last is tracked.
    m_optionsWindow->CentreOnScreen(wxBOTH);
    m_optionsWindow->Show();
}

void Kestrel__Frame::OnEditMenuCommand(wxCommandEvent& event)
{
    if (!m_editMenuList)
        return;
    // Refresh is the fallback: any id other than Delete or Select all maps to ID_LIST_REFRESH.
    int listCommand = ID_LIST_REFRESH;
    if (event.GetId() == ID_MENU_DELETE)
        listCommand = ID_LIST_DELETE_SELECTED;
    else if (event.GetId() == ID_MENU_SELECT_ALL)
        listCommand = ID_LIST_SELECT_ALL;
    // Queued, so the list acts after the menu has closed.
    wxCommandEvent command(wxEVT_MENU, listCommand);
    m_editMenuList->GetEventHandler()->AddPendingEvent(command);
}

void Kestrel__Frame::OnHistoryJump(wxCommandEvent& event)
{
    // With no mover set, the click moves nothing, but the check is still put back on the stored
    // entry.
    if (m_moveInHistory)
        m_moveInHistory(HistoryJumpStep(event.GetId()));
    // The check follows the stored index: the rebuild after a jump's scan moves it, a jump to
    // a folder that is gone never does.
    CheckStoredHistoryEntry(m_historyMenu);
}

void Kestrel__Frame::OnHistoryChanged(wxCommandEvent& event)
{
    // An int of 1 asks the rebuild to reread the "/tree/has_history" switch as well.
    RebuildHistory(event.GetInt() == 1);
}

void Kestrel__Frame::RebuildHistory(bool reloadSwitch)
{
    // The menu is cleared first even when history is being switched off, so no stale items remain.
    ClearHistoryMenu(m_historyMenu);
    if (reloadSwitch)
    {
        const bool hasHistory = ConfigReadBool(wxS("/tree/has_history"), true);
        m_historyItem->Enable(hasHistory);
        if (!hasHistory)
        {
            // With history off, the combo loses all its suggestions and the submenu stays empty.
            ShowHistoryInPathCombo(wxArrayString());
            return;
        }
    }
    ShowHistoryInPathCombo(FillHistoryMenu(m_historyMenu));
}

void Kestrel__Frame::ShowHistoryInPathCombo(const wxArrayString& entries)
{
    m_pathCombo->ClearSuggestions();
    for (const wxString& entry : entries)
        m_pathCombo->AddSuggestion(entry);
    // After the suggestions change, the combo text is reset to the tree's current folder.
    m_pathCombo->ShowFolder(m_tree->GetPath());
}

void Kestrel__Frame::OnEditMenuState(wxCommandEvent& event)
{
    bool canDelete = false;
    bool canSelectAll = false;
    // Example: EDIT_STATE_DELETE_ONLY enables Delete and leaves Select all disabled.
    switch (event.GetInt())
    {
    case EDIT_STATE_LIST_EMPTY: break;
    case EDIT_STATE_ROWS_SELECTED: canDelete = canSelectAll = true; break;
    case EDIT_STATE_DELETE_ONLY: canDelete = true; break;
    case EDIT_STATE_NONE_SELECTED: canSelectAll = true; break;
    // An unknown state leaves both items as they are.
    default: return;
    }
    m_editMenu->Enable(ID_MENU_DELETE, canDelete);
    m_editMenu->Enable(ID_MENU_SELECT_ALL, canSelectAll);
}

void Kestrel__Frame::OnQuickMoveChanged(wxCommandEvent& event)
{
    m_book->RefreshQuickMoveLabel();
}
