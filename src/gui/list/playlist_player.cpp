/*
 * Writes a playlist to a fresh temporary file and starts the external player on it without
 * waiting. PlayPlaylist creates the file, writes the UTF-8 bytes and closes it, then builds the
 * command line from the configured player or from the desktop's "mp3" association, and finally
 * checks and runs the program. Each step that fails shows a message box and returns false, so the
 * caller only has to test the result.
 */
#include "gui/list/playlist_player.h"

#include <memory>
#include <vector>

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mimetype.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include "core/app/config.h"
#include "core/list/player_command.h"

namespace
{

void TellUser(const wxString& message)
{
    wxMessageBox(message, _("Play"), wxOK | wxICON_EXCLAMATION);
}

// A new, empty "cur*.m3u" file of this user's own in the temporary folder; "" on failure.
wxString CreatePlaylistFile(wxFile& file)
{
    // wxLogNull silences wx's own error messages while the name and file are made, so a failure
    // shows only as the empty result.
    wxLogNull quiet;
    // The unique name comes with a placeholder file; the playlist gets the name plus
    // ".m3u", created exclusively so that nothing already there is followed or overwritten.
    const wxString placeholder = wxFileName::CreateTempFileName(wxFileName::GetTempDir() + wxS("/cur"));
    if (placeholder.empty())
        return wxString();
    // The placeholder has no extension and is not the playlist, so it is removed rather than left
    // in the temporary folder.
    wxRemoveFile(placeholder);
    const wxString path = placeholder + wxS(".m3u");
    // Create with overwrite false fails when the path already exists; the file gets read and write
    // permission for its owner only.
    if (!file.Create(path, false, wxS_IRUSR | wxS_IWUSR))
        return wxString();
    return path;
}

std::vector<wxString> DesktopPlayerArguments(const wxString& playlist)
{
    wxLogNull quiet;
    std::unique_ptr<wxFileType> type(wxTheMimeTypesManager->GetFileTypeFromExtension(wxS("mp3")));
    if (!type)
        return {};
    return OpenCommandArguments(type->GetOpenCommand(PlaylistPlaceholder()), playlist);
}

bool Run(const std::vector<wxString>& arguments)
{
    // arguments[0] must exist; PlayPlaylist only calls Run once it has checked that the vector is
    // not empty.
    if (!IsRunnableProgram(arguments[0]))
        return false;
    std::vector<const wchar_t*> argv;
    for (const wxString& argument : arguments)
        argv.push_back(argument.wc_str());
    // The argv form of wxExecute takes a null-terminated array; in async mode it returns the
    // child's process id, positive on success, without waiting for it.
    argv.push_back(nullptr);
    wxLogNull quiet;
    return wxExecute(argv.data(), wxEXEC_ASYNC) > 0;
}

}  // namespace

bool PlayPlaylist(const wxString& playlist)
{
    wxFile file;
    const wxString path = CreatePlaylistFile(file);
    const wxScopedCharBuffer utf8 = playlist.utf8_str();
    if (path.empty() || !file.Write(utf8.data(), utf8.length()) || !file.Close())
    {
        TellUser(_("The playlist could not be written in the temporary folder."));
        return false;
    }

    // A missing setting reads as "-1", so the desktop's association is used until a player is
    // chosen.
    const wxString player = ConfigReadString(wxS("/list/player"), wxS("-1"));
    const std::vector<wxString> arguments =
        player == wxS("-1") ? DesktopPlayerArguments(path) : PlayerArguments(player, path);
    if (arguments.empty())
    {
        TellUser(_("No program is registered to play mp3 files. Choose a player in the options."));
        return false;
    }
    if (!Run(arguments))
    {
        TellUser(wxString::Format(_("The player could not be started:\n%s"), arguments[0]));
        return false;
    }
    return true;
}
