/*
 * Turns the tag editor's field texts into an edit and writes it into one file or many.
 * SaveTagEditInto writes the fields that are set, in kTagWriteOrder, then saves with a read-back.
 * PlanTagEditInto does the same in memory without saving. SaveTagEdit opens each path through
 * SaveTagEditInFile.
 */
#include "core/ops/tag_save.h"

#include <wx/intl.h>

#include "core/tags/save_journal.h"
#include "core/tags/unreadable_files.h"

wxString TagFieldPlaceholder(TagField field)
{
    switch (field)
    {
    case TagField::Title: return _("<Title>");
    case TagField::Artist: return _("<Artist>");
    case TagField::Album: return _("<Album>");
    case TagField::Year: return _("<Year>");
    case TagField::Genre: return _("<Genre>");
    case TagField::Track: return _("<Track>");
    }
    // Reached only for a value outside the six enumerators.
    return wxString();
}

TagEdit TagEditFromFieldTexts(const TagValues& texts)
{
    TagEdit edit;
    for (TagField field : kTagWriteOrder)
        if (texts[field] != TagFieldPlaceholder(field))
            edit[field] = texts[field];
    return edit;
}

TagWriteResult SaveTagEditInto(MusicFormat& format, const wxString& path, int tagVersion, const TagEdit& edit)
{
    // A file that took a reader process down is refused before anything is written to it.
    if (IsMarkedUnreadable(path))
        return UnreadableWrite(path);
    for (TagField field : kTagWriteOrder)
        if (edit[field])
            WriteTagField(format, field, *edit[field]);
    return SaveAndReadBack(format, path, tagVersion);
}

TagWriteResult PlanTagEditInto(MusicFormat& format, const wxString& path, const TagEdit& edit)
{
    // When an obstacle is known, nothing is set and the fields are returned as the tag holds them
    // now.
    const wxString obstacle = format.SaveObstacle();
    if (!obstacle.empty())
        return TagWriteResult{path, false, obstacle, ReadTagValues(format)};
    for (TagField field : kTagWriteOrder)
        if (edit[field])
            WriteTagField(format, field, *edit[field]);
    return TagWriteResult{path, true, wxString(), ReadTagValues(format)};
}

TagWriteResult SaveTagEditInFile(const wxString& path, int tagVersion, const TagEdit& edit)
{
    const std::unique_ptr<MusicFormat> format = MusicFile(path).OpenFormat(tagVersion);
    // A file that no format handles gets no format, so it fails before anything is written.
    if (!format)
        return FailedWrite(path, tagVersion, _("Not a supported music file."));
    return SaveTagEditInto(*format, path, tagVersion, edit);
}

std::vector<TagWriteResult> SaveTagEdit(const std::vector<wxString>& paths, int tagVersion, const TagEdit& edit)
{
    const JournalReuse oneJournalFile;
    std::vector<TagWriteResult> results;
    results.reserve(paths.size());
    for (const wxString& path : paths)
        results.push_back(SaveTagEditInFile(path, tagVersion, edit));
    return results;
}
