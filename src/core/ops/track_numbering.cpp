/*
 * Plans one number per file from the sequence of their folders. It then writes each number as text
 * into every tag the options select, one save per tag version, all while one JournalReuse object
 * lives.
 */
#include "core/ops/track_numbering.h"

#include "core/ops/tag_passes.h"
#include "core/ops/tag_save.h"
#include "core/tags/save_journal.h"

std::vector<int> PlanTrackNumbers(const std::vector<wxString>& folders, int start, bool restartPerFolder)
{
    std::vector<int> numbers;
    numbers.reserve(folders.size());
    for (size_t i = 0; i < folders.size(); ++i)
    {
        // Example: folders A, A, B, A with start 1 give 1, 2, 1, 1 when restarting and 1, 2, 3, 4
        // when not.
        const bool restart = i == 0 || (restartPerFolder && folders[i] != folders[i - 1]);
        // numbers.back() exists here because a non-restart only happens for i greater than 0.
        numbers.push_back(restart ? start : numbers.back() + 1);
    }
    return numbers;
}

std::vector<std::vector<TagWriteResult>> NumberTracks(const std::vector<wxString>& paths,
                                                      const NumberingOptions& options)
{
    std::vector<wxString> folders;
    folders.reserve(paths.size());
    for (const wxString& path : paths)
        folders.push_back(MusicFile(path).GetDirectory());
    const std::vector<int> numbers = PlanTrackNumbers(folders, options.start, options.restartPerFolder);
    const JournalReuse oneJournalFile;
    std::vector<std::vector<TagWriteResult>> results(paths.size());
    for (size_t i = 0; i < paths.size() && i < numbers.size(); ++i)
    {
        TagEdit edit;
        // The edit carries only the track field, so no other field is part of the save.
        edit[TagField::Track] = wxString::Format(wxS("%d"), numbers[i]);
        for (int version : TagVersionsToWrite(paths[i], options.firstVersion, options.bothMp3Tags))
            results[i].push_back(SaveTagEditInFile(paths[i], version, edit));
    }
    return results;
}
