#pragma once
// The caption of a tag field wherever the notebook shows one: "Title", "Artist", ...

#include <wx/string.h>

#include "core/tags/tag_fields.h"

wxString TagFieldLabel(TagField field);
