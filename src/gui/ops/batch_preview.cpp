/*
 * Gives both batch previews the translated outcome text of a row.
 */
#include "gui/ops/batch_preview.h"

#include <wx/intl.h>

wxString BatchPreview::StateText(bool ok)
{
    return ok ? _("<OK>") : _("<ERROR>");
}
