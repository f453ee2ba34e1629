#pragma once
// Keeps the tag editor in step with the selection of the music lists: the fields show the
// values of one selected row, or placeholders for several, and the Title, Artist and Album
// drop-downs offer the values of every selected row.

#include <functional>

#include "gui/list/list_selection_listener.h"

class MonChoicebook;
class TagsPage;

class TagEditorSync : public ListSelectionListener
{
public:
    // `scheduleRefresh` asks for RefreshFields once the changes being reported are all in.
    TagEditorSync(MonChoicebook& lists, TagsPage& page, std::function<void()> scheduleRefresh);

    void OnRowSelectionChanged(MaListe& list, long row, bool selected) override;
    void OnSelectionEmptied(MaListe& list) override;

    // Shows the selection of the list on screen in the fields.
    void RefreshFields();
    // Empties the fields and the suggestions of both boxes.
    void Clear();

private:
    MonChoicebook& m_lists;
    TagsPage& m_page;
    std::function<void()> m_scheduleRefresh;
};
