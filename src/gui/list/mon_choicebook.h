#pragma once
// The list container: a choice book with one MaListe per tag format, in MusicPage order.
// The two MP3 lists are twins (same files, order and selection).

#include <array>
#include <functional>

#include <wx/choicebk.h>

#include "core/list/music_row.h"

class ListSelectionListener;
class MaListe;

class MonChoicebook : public wxChoicebook
{
public:
    explicit MonChoicebook(wxWindow* parent);

    MaListe* GetList(MusicPage page) const { return m_lists[page]; }
    // The list of the page shown.
    MaListe* GetCurrentList() const;
    // "mp3", "flac", "ogg" or "mp4" for the page shown; "" when no page is shown.
    wxString GetPageType() const;

    // Wiring done once by the main window, applied to all five lists.
    void SetSelectionListener(ListSelectionListener* listener);
    void SetRescanHandler(const std::function<void()>& rescan);

    // Empties the five lists (the start of every fill).
    void DeleteAllRows();
    // Removes the header arrows of the five lists; their sort settings stay.
    void ClearSortMarks();

private:
    std::array<MaListe*, PageCount> m_lists{};
};
