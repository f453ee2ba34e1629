#include "gui/app/frame_geometry.h"

#include <wx/app.h>
#include <wx/settings.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include "core/app/config.h"

namespace
{

// A window manager takes the place a program gives a window before it is shown as a wish
// only: openbox, for one, puts a new window where its own placement rule says, and the
// window came up at (0,0) whatever the settings held. A move asked for once the window is on
// the screen is honoured, so the place is asked for again when the window manager has put the
// window somewhere else. It watches the first move after the window is shown; it lets go at
// the window's first activation or a moment after it was shown when no such move came (the
// window manager kept the place), so that the user's own moves stay theirs.
class PlaceAfterMapping : public wxEvtHandler
{
public:
    // Asks again for the place and size `window` has now.
    explicit PlaceAfterMapping(wxTopLevelWindow* window)
        : m_window(window), m_place(window->GetPosition()), m_size(window->GetSize()), m_letGoTimer(this)
    {
        m_window->Bind(wxEVT_MOVE, &PlaceAfterMapping::OnMove, this);
        m_window->Bind(wxEVT_SHOW, &PlaceAfterMapping::OnShow, this);
        m_window->Bind(wxEVT_ACTIVATE, &PlaceAfterMapping::OnActivate, this);
        m_window->Bind(wxEVT_DESTROY, &PlaceAfterMapping::OnDestroy, this);
        Bind(wxEVT_TIMER, &PlaceAfterMapping::OnLetGoTimer, this);
    }

private:
    // How long after the window is shown its window manager may still move it.
    static constexpr int kPlacementWaitMs = 2000;

    void OnShow(wxShowEvent& event)
    {
        event.Skip();
        if (event.IsShown() && !m_letGoTimer.IsRunning())
            m_letGoTimer.StartOnce(kPlacementWaitMs);
    }

    void OnMove(wxMoveEvent& event)
    {
        event.Skip();
        if (!m_window->IsShownOnScreen())
            return;
        wxTopLevelWindow* window = m_window;
        const wxPoint place = m_place;
        const wxSize size = m_size;
        LetGo();  // first: the move below sends a move event of its own
        // The size too: while the window manager frames the window, the toolkit's idea of its
        // size passes through the minimum size.
        if (window->GetPosition() != place)
            window->SetSize(place.x, place.y, size.x, size.y);
    }

    void OnActivate(wxActivateEvent& event)
    {
        event.Skip();
        if (event.GetActive())
            LetGo();
    }

    void OnDestroy(wxWindowDestroyEvent& event)
    {
        event.Skip();
        if (event.GetWindow() == m_window)
            LetGo();
    }

    void OnLetGoTimer(wxTimerEvent& event) { LetGo(); }

    void LetGo()
    {
        if (!m_window)
            return;
        m_window->Unbind(wxEVT_MOVE, &PlaceAfterMapping::OnMove, this);
        m_window->Unbind(wxEVT_SHOW, &PlaceAfterMapping::OnShow, this);
        m_window->Unbind(wxEVT_ACTIVATE, &PlaceAfterMapping::OnActivate, this);
        m_window->Unbind(wxEVT_DESTROY, &PlaceAfterMapping::OnDestroy, this);
        m_window = nullptr;
        m_letGoTimer.Stop();
        // Not deleted here: it may be in one of its own handlers.
        wxTheApp->ScheduleForDestruction(this);
    }

    wxTopLevelWindow* m_window;
    wxPoint m_place;
    wxSize m_size;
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
    case GeometryAction::Centre:
        window->Centre(wxBOTH);
        new PlaceAfterMapping(window);
        break;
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
