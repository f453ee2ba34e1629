#include "gui/app/frame_geometry.h"

#include <wx/settings.h>
#include <wx/toplevel.h>

#include "core/app/config.h"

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
    case GeometryAction::Centre: window->Centre(wxBOTH); break;
    case GeometryAction::Place:
        window->SetSize(static_cast<int>(stored.x), static_cast<int>(stored.y), static_cast<int>(stored.width),
                        static_cast<int>(stored.height));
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
