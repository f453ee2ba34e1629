#pragma once
// Kestrel's own main window for a test, built by the program's own code: the folder pane,
// the five music lists and the operations notebook wired as the program wires them. Its
// close saves the state as always but keeps the test process alive; Help and the folder
// picker of "Copy to..." and "Move to..." record what they would start or ask instead.

#include <vector>

#include <wx/arrstr.h>

#include "core/list/music_row.h"
#include "gui/app/kestrel_frame.h"
#include "support/gui_test.h"

class ComboPath;
class MaListe;
class MonArbo;
class MonBook;
class MonChoicebook;

class FrameTest : public GuiTest
{
protected:
    void TearDown() override;

    // The window as the program builds it, not shown yet. Settings it reads while it builds
    // itself must be written before.
    Kestrel__Frame* MakeFrame();
    // MakeFrame(), then shown as the program shows it at start (the stored size and place
    // applied), and waited for until it is on the screen.
    Kestrel__Frame* ShowFrame();

    // Sends a menu command to the window the way a menu click does.
    void Command(int id, int integer = 0);
    // Waits until `count` scans have been listed since the window was made and the tree
    // takes clicks again.
    void WaitForScans(int count);

    MonArbo& Tree() const;
    ComboPath& PathCombo() const;
    MonChoicebook& Lists() const;
    MaListe& List(MusicPage page) const;
    MonBook& Book() const;

    Kestrel__Frame* m_frame = nullptr;
    int m_endRequests = 0;  // closes that would have ended the process
    int m_scansDone = 0;
    std::vector<wxArrayString> m_started;  // programs Help would have started
    wxArrayString m_openedUrls;
    wxString m_pickedFolder;  // what the folder picker answers ("" = cancelled)
    std::vector<wxString> m_pickerMessages;
};
