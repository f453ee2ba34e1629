// The argument vector that starts the external player: the playlist path is always one
// argument of its own, whatever it or the command contains.

#include <gtest/gtest.h>

#include <vector>

#include <wx/file.h>
#include <wx/filename.h>

#include "core/list/player_command.h"
#include "support/scratch_folder.h"

// The player setting is taken whole as the program, spaces, apostrophe and quotes included, and is
// never split. The playlist, full of quotes, a semicolon and a command substitution, comes back as
// the second argument unchanged, so no shell ever reads either string.
TEST(PlayerCommand, SettingNamesTheProgramAndThePlaylistIsItsOwnArgument)
{
    const wxString player = wxS("/opt/my player's/bin/play \"it\"");
    const wxString playlist = wxS("/tmp/cur a'b\"c;$(rm -rf x).m3u");
    EXPECT_EQ(PlayerArguments(player, playlist), (std::vector<wxString>{player, playlist}));
}

TEST(PlayerCommand, DesktopOpenCommandsAreSplitWithoutAShell)
{
    // The placeholder token marks where the playlist goes in a desktop open command, and each case
    // checks how it is replaced and how the command is split into words.
    const wxString token = PlaylistPlaceholder();
    const wxString playlist = wxS("/tmp/my list 'x' \"y\".m3u");
    struct Case
    {
        wxString command;
        std::vector<wxString> arguments;
    };
    // The cases cover shell-style quotes, which are removed. A token inside quotes, or inside a
    // word as in "--file=", is replaced in place. A command with no token gets the playlist
    // appended. The "<" redirection is dropped, "$HOME" inside single quotes stays literal, and an
    // empty command yields no arguments at all.
    const Case cases[] = {
        {wxS("vlc ") + token, {wxS("vlc"), playlist}},
        {wxS("'/opt/a player/vlc' --started-from-file \"") + token + wxS("\""),
         {wxS("/opt/a player/vlc"), wxS("--started-from-file"), playlist}},
        {wxS("player --file=") + token, {wxS("player"), wxS("--file=") + playlist}},
        {wxS("player"), {wxS("player"), playlist}},
        {wxS("mpg123 < '") + token + wxS("'"), {wxS("mpg123"), playlist}},
        {wxS("sh -c 'echo $HOME' ") + token, {wxS("sh"), wxS("-c"), wxS("echo $HOME"), playlist}},
        {wxString(), {}},
    };
    // Streaming the command names the failing case in the gtest output.
    for (const Case& c : cases)
        EXPECT_EQ(OpenCommandArguments(c.command, playlist), c.arguments) << c.command;
}

// IsRunnableProgram accepts an absolute path with the execute bit and a bare name found as a
// program, as "sh" is. It rejects a plain file, a folder, a missing path, an unknown name and an
// empty string.
TEST(PlayerCommand, OnlyExecutableFilesCanBeStarted)
{
    const ScratchFolder scratch("kestrel-player");
    const wxString folder = scratch.Path();
    const wxString script = folder + wxS("/my player");
    const wxString plain = folder + wxS("/notes");
    wxFile(script, wxFile::write).Write(wxS("#!/bin/sh\n"), wxConvUTF8);
    wxFile(plain, wxFile::write).Write(wxS("text"), wxConvUTF8);
    // Only the owner execute bit separates the script from the plain file, so these modes decide
    // the first and fourth cases.
    wxChmod(script, 0700);
    wxChmod(plain, 0600);

    struct Case
    {
        wxString program;
        bool runnable;
    };
    const Case cases[] = {
        {script, true},
        {wxS("sh"), true},
        {wxS("/bin/sh"), true},
        {plain, false},
        {folder, false},
        {folder + wxS("/gone"), false},
        {wxS("no-such-program-here"), false},
        {wxString(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsRunnableProgram(c.program), c.runnable) << c.program;
}
