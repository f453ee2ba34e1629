/*
 * Copies chosen fields from one ID3 tag of each MP3 file into its other tag. CopyInFile checks the
 * file, opens both tags, asks DecideFieldCopy about each field in kTagWriteOrder, and saves the
 * destination with a read-back. CopyTags runs it per path in order.
 */
#include "core/ops/tag_copy.h"

#include <wx/intl.h>

#include "core/tags/save_journal.h"
#include "core/tags/unreadable_files.h"

namespace
{

TagWriteResult CopyInFile(const wxString& path, TagCopyDirection direction, const TagCopyOptions& options)
{
    const int destinationVersion = DestinationTagVersion(direction);
    const MusicFile file(path);
    // Other formats have a single tag: source and destination would be the same tag.
    if (file.GetExtension() != wxS("mp3"))
        return FailedWrite(path, destinationVersion, _("Not an MP3 file."));
    // A file marked unreadable is refused before either tag is opened.
    if (IsMarkedUnreadable(path))
        return UnreadableWrite(path);
    const std::unique_ptr<MusicFormat> source = file.OpenFormat(SourceTagVersion(direction));
    const std::unique_ptr<MusicFormat> destination = file.OpenFormat(destinationVersion);
    const TagValues from = ReadTagValues(*source);
    const TagValues to = ReadTagValues(*destination);
    for (TagField field : kTagWriteOrder)
    {
        const FieldCopy copy = DecideFieldCopy(field, from[field], to[field], options);
        if (copy.write)
            WriteTagField(*destination, field, copy.text);
    }
    // Saved even when no field was written; the result holds the destination's fields as read
    // back.
    return SaveAndReadBack(*destination, path, destinationVersion);
}

}  // namespace

std::vector<TagWriteResult> CopyTags(const std::vector<wxString>& paths, TagCopyDirection direction,
                                     const TagCopyOptions& options)
{
    // Kept alive for the whole loop, so its scope covers every file's save.
    const JournalReuse oneJournalFile;
    std::vector<TagWriteResult> results;
    results.reserve(paths.size());
    for (const wxString& path : paths)
        results.push_back(CopyInFile(path, direction, options));
    return results;
}
