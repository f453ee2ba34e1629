/*
 * Decides per field whether a tag copy writes and with what text, and maps a copy direction to the
 * OpenFormat versions of its tags.
 */
#include "core/ops/tag_copy_rules.h"

#include "core/ops/apply_case.h"

FieldCopy DecideFieldCopy(TagField field, const wxString& source, const wxString& destination,
                          const TagCopyOptions& options)
{
    if (!options[field])
        return FieldCopy();
    // The blank check below looks at the cased text, not at the raw source.
    const wxString value = IsTextField(field) ? ApplyCase(source, options.caseMode, options.capitalizeSymbols) : source;
    if (value.empty() && options.skipBlankSource)
        return FieldCopy();
    if (options.onlyBlankTargets && !destination.empty())
        return FieldCopy();
    return FieldCopy{true, value};
}

int SourceTagVersion(TagCopyDirection direction)
{
    // V2ToV1 reads version 1 and writes version 0; V1ToV2 does the reverse.
    return direction == TagCopyDirection::V2ToV1 ? 1 : 0;
}

int DestinationTagVersion(TagCopyDirection direction)
{
    return direction == TagCopyDirection::V2ToV1 ? 0 : 1;
}
