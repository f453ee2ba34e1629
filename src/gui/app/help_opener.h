#pragma once
// The Help command: opens the PDF user guide of the interface language (English when there
// is none) with the desktop's PDF viewer, and says so when it cannot.

#include <functional>

#include <wx/arrstr.h>
#include <wx/string.h>

// The two things the help does outside the program, replaceable so tests can record them.
struct HelpActions
{
    // Starts a program without waiting for it; argv[0] is the program.
    std::function<void(const wxArrayString& argv)> startProgram;
    // Shows a web address in the default browser.
    std::function<void(const wxString& url)> openUrl;
};

// Starts programs with wxExecute and opens addresses with the default browser.
HelpActions SystemHelpActions();

// The folder name of a user guide language: the canonical locale name up to its first '_'
// ("de" for de_DE); empty for a language the toolkit does not know.
wxString GuideLanguageCode(long language);

// Runs the help for the stored interface language.
void OpenHelp(const HelpActions& actions);
