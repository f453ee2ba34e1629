/*
 * Turns tag-write results into the tab-separated lines kestrel-cli prints and the matching exit
 * status. PrintTagWriteResults and PrintTagWritePlans share PrintTagWriteLines and differ only in
 * the first word. OneResultPerFile runs first for commands that write several tags per file,
 * reducing them to one result each.
 */
#include "tag_write_output.h"

#include "cli_output.h"

namespace
{

CliStatus PrintTagWriteLines(const std::vector<TagWriteResult>& results, const wxString& doneWord,
                             const wxString& failedWord)
{
    bool allSaved = true;
    for (const TagWriteResult& result : results)
    {
        wxString line = (result.ok ? doneWord : failedWord) + wxS("\t") + EscapeCliCell(result.path);
        // Each stored field value is printed in order, escaped, and this holds for failures too.
        for (const wxString& value : result.values.text)
            line += wxS("\t") + EscapeCliCell(value);
        if (!result.ok)
            line += wxS("\t") + EscapeCliCell(result.message);
        PrintOut(line + wxS("\n"));
        // One failure anywhere makes the whole call return Failed.
        allSaved = allSaved && result.ok;
    }
    return allSaved ? CliStatus::Done : CliStatus::Failed;
}

}  // namespace

CliStatus PrintTagWriteResults(const std::vector<TagWriteResult>& results)
{
    return PrintTagWriteLines(results, wxS("saved"), wxS("failed"));
}

CliStatus PrintTagWritePlans(const std::vector<TagWriteResult>& plans)
{
    return PrintTagWriteLines(plans, wxS("plan"), wxS("fail"));
}

std::vector<TagWriteResult> OneResultPerFile(const std::vector<std::vector<TagWriteResult>>& writes)
{
    std::vector<TagWriteResult> results;
    for (const std::vector<TagWriteResult>& file : writes)
    {
        // A file with no writes prints no line, so there can be fewer lines than files.
        if (file.empty())
            continue;
        const TagWriteResult* shown = &file.front();
        // A failure wins over success. For writes [v2 ok, v1 failed] the v1 failure is shown; for
        // [v2 ok, v1 ok] the v2 write is.
        for (const TagWriteResult& write : file)
            if (!write.ok)
            {
                shown = &write;
                break;
            }
        results.push_back(*shown);
    }
    return results;
}
