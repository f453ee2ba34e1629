/*
 * Turns command operands into absolute paths and reads the --tag choice in the forms that several
 * commands share. Each reader returns empty text on success and the reason otherwise.
 */
#include "cli_files.h"

#include <wx/filename.h>

#include "core/tags/music_extension.h"

wxString AbsolutePath(const wxString& path)
{
    wxFileName name(path);
    name.MakeAbsolute();
    // Dots are removed from the text of the path alone. The disk is never consulted, and the
    // relative part is taken against the current folder.
    name.Normalize(wxPATH_NORM_DOTS);
    return name.GetFullPath();
}

wxString AbsoluteFolder(const wxString& folder)
{
    wxFileName name = wxFileName::DirName(folder);
    name.MakeAbsolute();
    name.Normalize(wxPATH_NORM_DOTS);
    const wxString path = name.GetPath();
    // GetPath gives empty text for the root folder, which is why it is mapped back to "/".
    return path.empty() ? wxString(wxS("/")) : path;
}

wxString ReadMusicFiles(const CliArguments& args, size_t first, std::vector<wxString>& paths)
{
    const std::vector<wxString>& operands = args.Operands();
    if (operands.size() <= first)
        return wxS("no file given");
    for (size_t i = first; i < operands.size(); ++i)
    {
        // Judged only by the extension; the file need not exist. The first operand that is not a
        // music file stops the read, and the paths before it stay in `paths`.
        if (KindOfExtension(LowerExtension(operands[i])) == MusicKind::None)
            return wxS("not a music file: ") + operands[i];
        paths.push_back(AbsolutePath(operands[i]));
    }
    return wxString();
}

wxString ReadTagChoice(const CliArguments& args, int& firstVersion, bool& bothMp3Tags)
{
    // Both outputs are set before any return, so "v2" and an absent option both leave ID3v2 first
    // with no second tag.
    firstVersion = 1;
    bothMp3Tags = false;
    const std::optional<wxString> tag = args.Value(wxS("--tag"));
    if (!tag || *tag == wxS("v2"))
        return wxString();
    if (*tag == wxS("v1"))
        firstVersion = 0;
    else if (*tag == wxS("both"))
        bothMp3Tags = true;
    else
        return wxS("--tag takes v1, v2 or both, not ") + *tag;
    return wxString();
}
