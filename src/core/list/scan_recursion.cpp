/*
 * The file system root is never scanned recursively, whatever the setting.
 */
#include "core/list/scan_recursion.h"

bool ScanIsRecursive(const wxString& folder, bool recursiveSetting)
{
    return recursiveSetting && folder != wxS("/");
}
