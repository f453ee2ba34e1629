#pragma once
// The program's only main window: menus, status bar, the splitter between the folder pane
// and the list pane, and the notebook panel below them.

#include <functional>

#include <wx/frame.h>
#include <wx/splitter.h>
#include <wx/weakref.h>

#include "gui/app/help_opener.h"
#include "gui/options/options_services.h"

class ComboPath;
class ListCtrlPanel;
class MonArbo;
class MonBook;
class OptionsDialog;
class wxBoxSizer;
class wxMenu;
class wxMenuItem;
class wxPanel;

class Kestrel__Frame : public wxFrame
{
public:
    Kestrel__Frame(wxWindow* parent, const wxString& title);

    // The panes: the path combo and the tree are children of the folder pane (left of the
    // splitter), the list pane is the splitter's right side, the notebook a child of the
    // notebook panel below the splitter.
    wxPanel* GetFolderPane() const { return m_folderPane; }
    wxBoxSizer* GetFolderSizer() const { return m_folderSizer; }
    wxPanel* GetNotebookPanel() const { return m_notebookPanel; }
    wxBoxSizer* GetNotebookSizer() const { return m_notebookSizer; }
    wxSplitterWindow* GetSplitter() const { return m_splitter; }

    // The list pane with the five music lists.
    ListCtrlPanel* GetListCtrlPanel() const { return m_listCtrlPanel; }

    // The folder pane's path combo and folder tree.
    ComboPath* GetPathCombo() const { return m_pathCombo; }
    MonArbo* GetTree() const { return m_tree; }
    // The operations notebook below the splitter.
    MonBook* GetNotebook() const { return m_book; }
    // Selects folder in the tree and shows it in the path combo, without scanning it or
    // recording it in the history (the command-line folder).
    void SelectFolder(const wxString& folder);

    wxMenu* GetEditMenu() const { return m_editMenu; }
    wxMenu* GetHistoryMenu() const { return m_historyMenu; }
    wxMenuItem* GetHistoryItem() const { return m_historyItem; }

    // The list the Edit menu commands (refresh, delete, select all) are queued to.
    void SetEditMenuList(wxWindow* list) { m_editMenuList = list; }

    // Moves the tree `step` places in its folder history (negative: towards the oldest).
    using HistoryMover = std::function<void(long step)>;
    void SetHistoryMover(HistoryMover mover) { m_moveInHistory = std::move(mover); }

    // Ends the process after the state is saved; replaceable so tests can close the window
    // and stay alive.
    using ProcessEnder = std::function<void()>;
    void SetProcessEnder(ProcessEnder ender) { m_endProcess = std::move(ender); }

    // How the Help command starts the PDF viewer or the browser.
    void SetHelpActions(HelpActions actions) { m_helpActions = std::move(actions); }

    // The keyring and choosers of the options windows opened from now on.
    void SetOptionsServices(OptionsServices services) { m_optionsServices = std::move(services); }
    // The options window opened last, while it is open.
    OptionsDialog* GetOptionsWindow() const { return m_optionsWindow; }

    // Writes what the next start restores: maximised state, size, position, sash, the
    // column widths of the "MP3 ID3 V2" list and the notebook's tab contents.
    void SaveState();

private:
    void BuildMenuBar();
    void BuildPanes();
    void BuildFolderPane();
    // Sizer slots: the combo above the 5-pixel gap, the tree below it taking the rest, the
    // notebook filling its panel.
    void PlacePathCombo(wxWindow* combo);
    void PlaceTree(wxWindow* tree);
    void PlaceNotebook(wxWindow* notebook);
    void RebuildHistory(bool reloadSwitch);
    // The path combo's drop-down offers the history entries; its text shows the tree's folder.
    void ShowHistoryInPathCombo(const wxArrayString& entries);

    void OnClose(wxCloseEvent& event);
    void OnQuit(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnOptions(wxCommandEvent& event);
    void OnEditMenuCommand(wxCommandEvent& event);
    void OnHistoryJump(wxCommandEvent& event);
    void OnHistoryChanged(wxCommandEvent& event);
    void OnEditMenuState(wxCommandEvent& event);
    void OnQuickMoveChanged(wxCommandEvent& event);

    wxMenu* m_historyMenu = nullptr;
    wxMenuItem* m_historyItem = nullptr;
    wxMenu* m_editMenu = nullptr;
    wxSplitterWindow* m_splitter = nullptr;
    wxPanel* m_folderPane = nullptr;
    wxBoxSizer* m_folderSizer = nullptr;
    ListCtrlPanel* m_listCtrlPanel = nullptr;
    ComboPath* m_pathCombo = nullptr;
    MonArbo* m_tree = nullptr;
    wxPanel* m_notebookPanel = nullptr;
    MonBook* m_book = nullptr;
    wxBoxSizer* m_notebookSizer = nullptr;
    wxWindow* m_editMenuList = nullptr;
    HistoryMover m_moveInHistory;
    ProcessEnder m_endProcess;
    HelpActions m_helpActions;
    OptionsServices m_optionsServices;
    wxWeakRef<OptionsDialog> m_optionsWindow;

    wxDECLARE_EVENT_TABLE();
};
