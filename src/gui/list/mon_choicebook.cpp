/*
 * Builds the five-page choice book: each page is a panel whose sizer stretches one MaListe over
 * it, and the lists are kept by page index so the methods below can reach every one of them. The
 * two MP3 lists are linked as twins in both directions once all pages exist. The page queries map
 * the page shown back to its list or to a format name.
 */
#include "gui/list/mon_choicebook.h"

#include <wx/panel.h>
#include <wx/sizer.h>

#include "gui/list/ma_liste.h"

MonChoicebook::MonChoicebook(wxWindow* parent) : wxChoicebook(parent, wxID_ANY)
{
    for (int page = 0; page < PageCount; ++page)
    {
        auto* panel = new wxPanel(this);
        auto* list = new MaListe(panel, MusicPage(page));
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(list, 1, wxEXPAND | wxALL, 0);
        panel->SetSizer(sizer);
        m_lists[page] = list;
        // Only the MP3 v2 page is added as selected, so it is the page shown at start.
        AddPage(panel, MusicPageLabel(MusicPage(page)), page == PageMp3V2);
    }
    m_lists[PageMp3V2]->SetTwin(m_lists[PageMp3V1]);
    m_lists[PageMp3V1]->SetTwin(m_lists[PageMp3V2]);
}

MaListe* MonChoicebook::GetCurrentList() const
{
    const int page = GetSelection();
    // GetSelection gives -1 while no page is shown; that, or any index past the array, gives null
    // instead of reading outside m_lists.
    return page >= 0 && page < PageCount ? m_lists[page] : nullptr;
}

wxString MonChoicebook::GetPageType() const
{
    switch (GetSelection())
    {
    case PageMp3V2:
    case PageMp3V1: return wxS("mp3");
    case PageFlac: return wxS("flac");
    case PageOgg: return wxS("ogg");
    case PageMp4: return wxS("mp4");
    default: return wxString();
    }
}

void MonChoicebook::SetSelectionListener(ListSelectionListener* listener)
{
    for (MaListe* list : m_lists)
        list->SetSelectionListener(listener);
}

void MonChoicebook::SetRescanHandler(const std::function<void()>& rescan)
{
    for (MaListe* list : m_lists)
        list->SetRescanHandler(rescan);
}

void MonChoicebook::DeleteAllRows()
{
    for (MaListe* list : m_lists)
        list->DeleteAllRows();
}

void MonChoicebook::ClearSortMarks()
{
    for (MaListe* list : m_lists)
        list->ClearSortMark();
}
