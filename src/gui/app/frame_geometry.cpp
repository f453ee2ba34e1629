#include "gui/app/frame_geometry.h"

#include <array>
#include <map>

#include <wx/app.h>
#include <wx/settings.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include "core/app/config.h"

namespace
{

// A window manager takes the place and size a program gives a window before it is shown as
// a wish only: openbox, for one, puts a new window where its own placement rule says, and
// the window came up at (0,0) whatever the settings held; and the toolkit sizes a window
// before it is shown from the frame sizes of the windows it showed before, so that it may
// come out a few pixels off once the window manager tells it this window's frame. A move and resize
// asked for once the window is on the screen are honoured, so they are asked for again
// whenever the window is moved or resized elsewhere in the moment after it was shown. On a busy
// machine the window manager and the toolkit may each move it more than once in that moment, so
// only a place and size that keeps coming back is given up on after a few tries: a window the
// toolkit will not make that small must not loop. Then it lets go, so that the user's own moves
// stay theirs.
class PlaceAfterMapping : public wxEvtHandler
{
public:
    // Asks again for the place and size `window` has now.
    explicit PlaceAfterMapping(wxTopLevelWindow* window)
        : m_window(window), m_wanted(window->GetRect()), m_letGoTimer(this)
    {
        m_window->Bind(wxEVT_SHOW, &PlaceAfterMapping::OnShow, this);
        m_window->Bind(wxEVT_MOVE, &PlaceAfterMapping::OnMove, this);
        m_window->Bind(wxEVT_SIZE, &PlaceAfterMapping::OnSize, this);
        m_window->Bind(wxEVT_DESTROY, &PlaceAfterMapping::OnDestroy, this);
        Bind(wxEVT_TIMER, &PlaceAfterMapping::OnLetGoTimer, this);
    }

private:
    // How long after the window is shown the window manager and the toolkit may still move
    // and resize it, and how often it is put back in that time from one place and size.
    static constexpr int kPlacementWaitMs = 2000;
    static constexpr int kMostCorrections = 3;

    void OnShow(wxShowEvent& event)
    {
        event.Skip();
        if (event.IsShown() && !m_letGoTimer.IsRunning())
            m_letGoTimer.StartOnce(kPlacementWaitMs);
    }

    void OnMove(wxMoveEvent& event)
    {
        event.Skip();
        PutBack();
    }

    void OnSize(wxSizeEvent& event)
    {
        event.Skip();
        PutBack();
    }

    void OnDestroy(wxWindowDestroyEvent& event)
    {
        event.Skip();
        if (event.GetWindow() == m_window)
            LetGo();
    }

    void OnLetGoTimer(wxTimerEvent& event)
    {
        PutBack();
        LetGo();
    }

    void PutBack()
    {
        if (!m_window || !m_window->IsShownOnScreen())
            return;
        const wxRect found = m_window->GetRect();
        if (found == m_wanted || ++m_correctionsOf[RectKey(found)] > kMostCorrections)
            return;
        m_window->SetSize(m_wanted);
    }

    static std::array<int, 4> RectKey(const wxRect& r) { return {r.x, r.y, r.width, r.height}; }

    void LetGo()
    {
        if (!m_window)
            return;
        m_window->Unbind(wxEVT_SHOW, &PlaceAfterMapping::OnShow, this);
        m_window->Unbind(wxEVT_MOVE, &PlaceAfterMapping::OnMove, this);
        m_window->Unbind(wxEVT_SIZE, &PlaceAfterMapping::OnSize, this);
        m_window->Unbind(wxEVT_DESTROY, &PlaceAfterMapping::OnDestroy, this);
        m_window = nullptr;
        m_letGoTimer.Stop();
        // Not deleted here: it may be in one of its own handlers.
        wxTheApp->ScheduleForDestruction(this);
    }

    wxTopLevelWindow* m_window;
    wxRect m_wanted;
    // How often the window was put back from each place and size it was found at.
    std::map<std::array<int, 4>, int> m_correctionsOf;
    wxTimer m_letGoTimer;
};

}  // namespace

StoredGeometry ReadStoredGeometry()
{
    StoredGeometry stored;
    stored.maximized = ConfigReadBool(wxS("/app/frameMaximized"), false);
    stored.width = ConfigReadLong(wxS("/app/frameWidth"), -1);
    stored.height = ConfigReadLong(wxS("/app/frameHeight"), -1);
    stored.x = ConfigReadLong(wxS("/app/frameX"), -1);
    stored.y = ConfigReadLong(wxS("/app/frameY"), -1);
    return stored;
}

GeometryAction PlanGeometry(const StoredGeometry& stored, const wxSize& screen)
{
    if (stored.maximized)
        return GeometryAction::Maximize;
    if (stored.width < 0 || stored.width > screen.x || stored.height < 0 || stored.height > screen.y)
        return GeometryAction::Centre;
    if (stored.x >= 0 && stored.x <= screen.x && stored.y >= 0 && stored.y <= screen.y)
        return GeometryAction::Place;
    return GeometryAction::Maximize;
}

void RestoreFrameGeometry(wxTopLevelWindow* window)
{
    const StoredGeometry stored = ReadStoredGeometry();
    const wxSize screen(wxSystemSettings::GetMetric(wxSYS_SCREEN_X, window),
                        wxSystemSettings::GetMetric(wxSYS_SCREEN_Y, window));
    switch (PlanGeometry(stored, screen))
    {
    case GeometryAction::Maximize: window->Maximize(); break;
    // Centred, the window keeps its own size, which the toolkit makes up only once the window
    // manager has framed it: putting back the size it had before would fight that, and the
    // window managers seen keep a centred window where it was put.
    case GeometryAction::Centre: window->Centre(wxBOTH); break;
    case GeometryAction::Place:
        window->SetSize(static_cast<int>(stored.x), static_cast<int>(stored.y), static_cast<int>(stored.width),
                        static_cast<int>(stored.height));
        new PlaceAfterMapping(window);
        break;
    }
}

void SaveFrameGeometry(const wxTopLevelWindow* window)
{
    ConfigWriteBool(wxS("/app/frameMaximized"), window->IsMaximized());
    const wxSize size = window->GetSize();
    ConfigWriteLong(wxS("/app/frameWidth"), size.x);
    ConfigWriteLong(wxS("/app/frameHeight"), size.y);
    const wxPoint position = window->GetScreenPosition();
    ConfigWriteLong(wxS("/app/frameX"), position.x);
    ConfigWriteLong(wxS("/app/frameY"), position.y);
}
