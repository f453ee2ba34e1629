#include "core/list/player_command.h"

#include <wx/cmdline.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

std::vector<wxString> PlayerArguments(const wxString& player, const wxString& playlist)
{
    std::vector<wxString> arguments;
    // A path the file chooser wrote may hold spaces: a setting that names a program as a
    // whole is that program.
    if (IsRunnableProgram(player))
        arguments.push_back(player);
    else
        for (const wxString& word : wxCmdLineParser::ConvertStringToArgs(player, wxCMD_LINE_SPLIT_UNIX))
            arguments.push_back(word);
    if (arguments.empty())
        arguments.push_back(player);  // nothing to start: reported as a player that cannot start
    arguments.push_back(playlist);
    return arguments;
}

wxString PlaylistPlaceholder()
{
    return wxS("KESTRELPLAYLISTFILE");
}

std::vector<wxString> OpenCommandArguments(const wxString& command, const wxString& playlist)
{
    const wxString placeholder = PlaylistPlaceholder();
    std::vector<wxString> arguments;
    bool placed = false;
    bool redirect = false;
    for (wxString argument : wxCmdLineParser::ConvertStringToArgs(command, wxCMD_LINE_SPLIT_UNIX))
    {
        if (argument == wxS("<"))
        {
            redirect = true;
            continue;
        }
        if (redirect && argument.Contains(placeholder))
        {
            // "player < file" needs a shell to feed the file; give it as an argument instead.
            redirect = false;
            continue;
        }
        redirect = false;
        if (argument.Replace(placeholder, playlist) > 0)
            placed = true;
        arguments.push_back(argument);
    }
    if (arguments.empty())
        return arguments;
    if (!placed)
        arguments.push_back(playlist);
    return arguments;
}

bool IsRunnableProgram(const wxString& program)
{
    const auto runnable = [](const wxString& path) { return !wxDirExists(path) && wxFileName::IsFileExecutable(path); };
    if (program.empty())
        return false;
    if (program.Contains(wxS("/")))
        return runnable(program);
    wxString path;
    wxGetEnv(wxS("PATH"), &path);
    for (const wxString& folder : wxStringTokenize(path, wxS(":"), wxTOKEN_RET_EMPTY_ALL))
        if (runnable((folder.empty() ? wxString(wxS(".")) : folder) + wxS("/") + program))
            return true;
    return false;
}
