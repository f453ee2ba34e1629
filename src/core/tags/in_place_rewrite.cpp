#include "core/tags/in_place_rewrite.h"

#include <vector>

#include <wx/translation.h>

#include "core/tags/save_io.h"

bool RewriteInPlace(const std::string& file, const struct stat& info, const TagRewrite& rewrite, wxString& error)
{
    // The room to grow the tag, and to write the whole file back should the rewrite fail.
    if (!saveio::HasRoom(saveio::FolderOf(file), static_cast<unsigned long long>(info.st_size) + tagGrowthRoom))
    {
        error = wxGetTranslation(wxS("Not enough free disk space to save the tag."));
        return false;
    }
    std::vector<char> original;
    if (const int err = saveio::ReadWholeFile(file, original))
    {
        error = saveio::Failure(L"Cannot read the file", err);
        return false;
    }
    const wxString name = saveio::FromFsName(file);
    if (rewrite.write(name) && rewrite.check(name) && saveio::SyncFile(file) == 0)
        return true;
    if (const int err = saveio::RestoreFile(file, original))
        error =
            saveio::Failure(L"The tag could not be saved and the file could not be restored; it may be damaged", err);
    else
        error = wxGetTranslation(wxS("The tag could not be saved; the file was left as it was."));
    return false;
}
