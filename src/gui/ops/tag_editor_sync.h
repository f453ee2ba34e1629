#pragma once
// Keeps the tag editor in step with the selection of the music lists: the fields show the
// values of one selected row, or placeholders for several, and the Title, Artist and Album
// drop-downs offer the values of every selected row.

#include "gui/list/list_selection_listener.h"

class MonChoicebook;
class TagsPage;

class TagEditorSync : public ListSelectionListener
{
public:
    TagEditorSync(MonChoicebook& lists, TagsPage& page);

    void OnRowSelectionChanged(MaListe& list, long row, bool selected) override;
    void OnSelectionEmptied(MaListe& list) override;

    // Shows the selection of the list on screen in the fields.
    void RefreshFields();
    // Empties the fields and the suggestions of both boxes.
    void Clear();

private:
    // Selection changes come one row at a time (thousands for a Select all); the fields are
    // refreshed once, after the last of them.
    void ScheduleRefresh();

    MonChoicebook& m_lists;
    TagsPage& m_page;
    bool m_refreshScheduled = false;
};
