#include "tag_write_output.h"

#include "cli_output.h"

CliStatus PrintTagWriteResults(const std::vector<TagWriteResult>& results)
{
    bool allSaved = true;
    for (const TagWriteResult& result : results)
    {
        wxString line = (result.ok ? wxS("saved\t") : wxS("failed\t")) + EscapeCliCell(result.path);
        for (const wxString& value : result.values.text)
            line += wxS("\t") + EscapeCliCell(value);
        if (!result.ok)
            line += wxS("\t") + EscapeCliCell(result.message);
        PrintOut(line + wxS("\n"));
        allSaved = allSaved && result.ok;
    }
    return allSaved ? CliStatus::Done : CliStatus::Failed;
}

std::vector<TagWriteResult> OneResultPerFile(const std::vector<std::vector<TagWriteResult>>& writes)
{
    std::vector<TagWriteResult> results;
    for (const std::vector<TagWriteResult>& file : writes)
    {
        if (file.empty())
            continue;
        const TagWriteResult* shown = &file.front();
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
