/*
 * Previews and applies tags generated from file names. The constructor splits each selected row's
 * Name cell with the separators and fills the preview with the generated values. It also keeps the
 * path and the values of each row in m_generated, matched by index with m_rows. Apply writes the
 * checked entries and reports each row's outcome, both in the preview's State column and in the
 * list.
 */
#include "gui/ops/tags_from_names_preview.h"

#include <wx/intl.h>
#include <wx/utils.h>

#include "gui/list/check_list_ctrl.h"
#include "gui/list/ma_liste.h"
#include "gui/ops/book_ids.h"
#include "gui/ops/list_tag_cells.h"

namespace
{

std::vector<PreviewColumn> TagColumns()
{
    // State must stay the last column, because PreviewWindow writes outcomes into the last column.
    return {{_("Name"), 360}, {_("Title"), 140}, {_("Artist"), 100}, {_("Album"), 100},
            {_("Year"), 80},  {_("Genre"), 100}, {_("Track"), 60},   {_("State"), 70}};
}

}  // namespace

TagsFromNamesPreview::TagsFromNamesPreview(wxWindow* parent, MaListe& list, const TagTemplates& templates,
                                           const wxString& separators, OptionsReader readOptions)
    : BatchPreview(parent, TagColumns(), ID_PREVIEW_TAGS_OK), m_list(&list), m_rows(list.GetModel().GetSelectedRows()),
      m_readOptions(std::move(readOptions))
{
    // One splitter, built from the separators, serves every row.
    const NameSplitter splitter(SeparatorPattern(separators));
    std::vector<wxCheckListCtrl::NewRow> previewRows;
    previewRows.reserve(m_rows.size());
    for (long row : m_rows)
    {
        const wxString name = list.GetCellText(row, ColName);
        const TagValues values = GenerateTagsFromName(templates, splitter, name);
        m_generated.push_back({list.GetFullPath(row), values});
        // The cells follow the order of TagColumns; every row starts checked and has no tint.
        previewRows.push_back({{BaseNameOf(name), values[TagField::Title], values[TagField::Artist],
                                values[TagField::Album], values[TagField::Year], values[TagField::Genre],
                                values[TagField::Track], wxString()},
                               true,
                               wxColour()});
    }
    m_window.GetList()->AppendRows(std::move(previewRows));
    m_window.Show();
}

void TagsFromNamesPreview::Apply()
{
    wxCheckListCtrl* checks = m_window.GetList();
    if (!checks)
        return;
    wxBusyCursor busy;
    GenerateOptions options = m_readOptions();
    // firstVersion is 1 only when the list is the ID3v2 page; any other page, or a list already
    // destroyed, gives 0.
    options.firstVersion = m_list && m_list->GetPage() == PageMp3V2 ? 1 : 0;
    const std::vector<std::vector<TagWriteResult>> results =
        ApplyGeneratedTags(m_generated, checks->GetCheckStates(), options);
    for (size_t i = 0; i < results.size(); ++i)
    {
        // A row with no results gets no state and leaves the list untouched.
        if (results[i].empty())
            continue;
        m_window.SetState(long(i), StateText(AllSaved(results[i])));
        if (m_list)
            ShowTagPassResults(*m_list, m_rows[i], results[i]);
    }
    // OK is removed, so the pass cannot run again in this window.
    m_window.EndApply();
}
