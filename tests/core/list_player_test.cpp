// The argument vector that starts the external player: the playlist path is always one
// argument of its own, whatever it or the command contains.

#include <gtest/gtest.h>

#include <vector>

#include "core/list/player_command.h"

TEST(PlayerCommand, SettingNamesTheProgramAndThePlaylistIsItsOwnArgument)
{
    const wxString player = wxS("/opt/my player's/bin/play \"it\"");
    const wxString playlist = wxS("/tmp/cur a'b\"c;$(rm -rf x).m3u");
    EXPECT_EQ(PlayerArguments(player, playlist), (std::vector<wxString>{player, playlist}));
}

TEST(PlayerCommand, DesktopOpenCommandsAreSplitWithoutAShell)
{
    const wxString token = PlaylistPlaceholder();
    const wxString playlist = wxS("/tmp/my list 'x' \"y\".m3u");
    struct Case
    {
        wxString command;
        std::vector<wxString> arguments;
    };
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
    for (const Case& c : cases)
        EXPECT_EQ(OpenCommandArguments(c.command, playlist), c.arguments) << c.command;
}
