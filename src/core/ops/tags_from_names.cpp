/*
 * Turns a file's base name into six field values by filling each template with the name's words,
 * then writes or plans those values into each tag the options select. GeneratedTagEdit decides
 * field by field, in write order, what goes into a tag. WriteGeneratedTags and PlanGeneratedTags
 * share one path: it opens each tag version in turn and either saves the edit or only reports it.
 * ApplyGeneratedTags runs the save over the checked rows while one JournalReuse object lives for
 * the whole pass.
 */
#include "core/ops/tags_from_names.h"

#include <wx/intl.h>

#include "core/ops/tag_passes.h"
#include "core/tags/save_journal.h"

namespace
{

// Writes the generated values into one tag of the file, or with `planOnly` tells what the
// write would do without writing.
TagWriteResult WriteGeneratedTag(const wxString& path, int tagVersion, const TagValues& generated,
                                 const GenerateOptions& options, bool planOnly)
{
    const std::unique_ptr<MusicFormat> format = MusicFile(path).OpenFormat(tagVersion);
    // A file that does not open as this tag version fails before any edit is built, with the
    // fields it holds read back by FailedWrite.
    if (!format)
        return FailedWrite(path, tagVersion, _("Not a supported music file."));
    // What the tag holds now decides "only blank fields": a field filled since the list was
    // read is kept too. Without that option the save needs no reading of the file beforehand.
    const TagValues current = options.onlyBlankFields ? ReadTagValues(*format) : TagValues();
    const TagEdit edit = GeneratedTagEdit(generated, current, options);
    // Planning and saving get the same edit, so a plan shows exactly the fields the save would
    // set.
    return planOnly ? PlanTagEditInto(*format, path, edit) : SaveTagEditInto(*format, path, tagVersion, edit);
}

std::vector<TagWriteResult> WriteOrPlanGeneratedTags(const wxString& path, const TagValues& generated,
                                                     const GenerateOptions& options, bool planOnly)
{
    std::vector<TagWriteResult> results;
    // Each version is opened and written on its own, so one tag failing still leaves the next one
    // tried and reported.
    for (int version : TagVersionsToWrite(path, options.firstVersion, options.bothMp3Tags))
        results.push_back(WriteGeneratedTag(path, version, generated, options, planOnly));
    return results;
}

}  // namespace

TagValues GenerateTagsFromName(const TagTemplates& templates, const NameSplitter& splitter, const wxString& fileName)
{
    // The words are split once and shared by all six templates.
    const std::vector<wxString> words = splitter.Words(BaseNameOf(fileName));
    TagValues values;
    // Template i fills field i, following the TagField order of the array.
    for (size_t field = 0; field < values.text.size(); ++field)
        values.text[field] = FillWordTokens(templates.text[field], words);
    return values;
}

TagEdit GeneratedTagEdit(const TagValues& generated, const TagValues& current, const GenerateOptions& options)
{
    TagEdit edit;
    for (TagField field : kTagWriteOrder)
    {
        // Example: with the defaults (all fields on, skipBlankValues true, onlyBlankFields false),
        // a generated title "" and artist "Foo" give an edit holding only the artist.
        if (!options.fields[size_t(field)])
            continue;
        // Blank values are skipped only when the option asks; otherwise "" goes into the edit like
        // any other value.
        if (generated[field].empty() && options.skipBlankValues)
            continue;
        // This relies on `current` being read from the tag, which WriteGeneratedTag does only when
        // this option is set.
        if (options.onlyBlankFields && !current[field].empty())
            continue;
        edit[field] = generated[field];
    }
    return edit;
}

std::vector<TagWriteResult> WriteGeneratedTags(const wxString& path, const TagValues& generated,
                                               const GenerateOptions& options)
{
    return WriteOrPlanGeneratedTags(path, generated, options, false);
}

std::vector<TagWriteResult> PlanGeneratedTags(const wxString& path, const TagValues& generated,
                                              const GenerateOptions& options)
{
    return WriteOrPlanGeneratedTags(path, generated, options, true);
}

std::vector<std::vector<TagWriteResult>> ApplyGeneratedTags(const std::vector<GeneratedRow>& rows,
                                                            const std::vector<bool>& checked,
                                                            const GenerateOptions& options)
{
    const JournalReuse oneJournalFile;
    std::vector<std::vector<TagWriteResult>> results(rows.size());
    // Rows past the end of `checked` are left alone, and their result lists stay empty, like those
    // of unchecked rows.
    for (size_t i = 0; i < rows.size() && i < checked.size(); ++i)
        if (checked[i])
            results[i] = WriteGeneratedTags(rows[i].path, rows[i].values, options);
    return results;
}
