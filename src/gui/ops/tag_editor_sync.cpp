#include "gui/ops/tag_editor_sync.h"

#include "core/tags/unreadable_files.h"
#include "gui/list/ma_liste.h"
#include "gui/list/mon_choicebook.h"
#include "gui/ops/list_tag_cells.h"
#include "gui/ops/tags_page.h"

TagEditorSync::TagEditorSync(MonChoicebook& lists, TagsPage& page, std::function<void()> scheduleRefresh)
    : m_lists(lists), m_page(page), m_scheduleRefresh(std::move(scheduleRefresh))
{
}

void TagEditorSync::OnRowSelectionChanged(MaListe& list, long row, bool selected)
{
    // The MP3 twins report a row once, from the list acted on; each tag version feeds its
    // own box, so every value is counted exactly once.
    const MusicPage page = list.GetPage();
    if (page == PageMp3V2 || page == PageMp3V1)
    {
        m_page.GetRightBox().OfferSuggestions(ReadRowTags(*m_lists.GetList(PageMp3V2), row), selected);
        m_page.GetLeftBox().OfferSuggestions(ReadRowTags(*m_lists.GetList(PageMp3V1), row), selected);
    }
    else
    {
        m_page.GetLeftBox().OfferSuggestions(ReadRowTags(list, row), selected);
    }
    m_scheduleRefresh();
}

void TagEditorSync::OnSelectionEmptied(MaListe& list)
{
    Clear();
}

void TagEditorSync::RefreshFields()
{
    const MaListe* list = m_lists.GetCurrentList();
    if (!list)
        return;
    const bool mp3 = list->GetPage() == PageMp3V2 || list->GetPage() == PageMp3V1;
    // For MP3 the ID3v2 list decides; its twin always holds the same selection.
    const MaListe* leader = mp3 ? m_lists.GetList(PageMp3V2) : list;
    const long selected = leader->GetModel().GetSelectedCount();
    if (selected == 0)
        return;
    if (selected > 1)
    {
        if (mp3)
            m_page.GetRightBox().ShowPlaceholders();
        m_page.GetLeftBox().ShowPlaceholders();
        return;
    }
    const long row = leader->GetNextSelectedRow(-1);
    // A file that took a reader down is never opened here, so there is nothing to show or save.
    if (IsMarkedUnreadable(leader->GetFullPath(row)))
    {
        if (mp3)
            m_page.GetRightBox().ShowUnreadable();
        m_page.GetLeftBox().ShowUnreadable();
        return;
    }
    if (mp3)
    {
        m_page.GetRightBox().ShowValues(ReadRowTags(*m_lists.GetList(PageMp3V2), row));
        m_page.GetLeftBox().ShowValues(ReadRowTags(*m_lists.GetList(PageMp3V1), row));
    }
    else
    {
        m_page.GetLeftBox().ShowValues(ReadRowTags(*list, row));
    }
}

void TagEditorSync::Clear()
{
    m_page.GetLeftBox().Clear();
    m_page.GetRightBox().Clear();
}
