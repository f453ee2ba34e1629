#include "core/list/player_command.h"

#include <wx/cmdline.h>

std::vector<wxString> PlayerArguments(const wxString& player, const wxString& playlist)
{
    return {player, playlist};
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
    for (wxString argument : wxCmdLineParser::ConvertStringToArgs(command, wxCMD_LINE_SPLIT_UNIX)) {
        if (argument == wxS("<")) {
            redirect = true;
            continue;
        }
        if (redirect && argument.Contains(placeholder)) {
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
