/*
 * Opens the user guide PDF in the language stored in the settings, falling back to English and
 * then to the web site. OpenHelp picks the guide, and ViewerArguments builds the viewer's command
 * from the system MIME database. The HelpActions passed in start the program or open the URL, so
 * they can be swapped out; SystemHelpActions supplies the real ones.
 */
#include "gui/app/help_opener.h"

#include <memory>
#include <vector>

#include <wx/cmdline.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mimetype.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include "core/app/resource_paths.h"
#include "gui/app/language_setup.h"
#include "gui/app/product_info.h"

namespace
{

const wxString kGuideFile = wxS("docKS.pdf");

// Stands for the guide's path while the viewer's command line is split into arguments, so a
// quote or space in the path can never change the command.
const wxString kPathMarker = wxS("\x01kestrel-guide\x01");

void ShowHelpMessage(const wxString& text)
{
    wxMessageBox(text, wxASCII_STR(wxMessageBoxCaptionStr), wxOK | wxCENTRE);
}

void ShowNoViewerMessage()
{
    ShowHelpMessage(_("The documentation is a pdf file and you don't have any software to open this kind of "
                      "files like Adobe Acrobat Reader"));
}

// The viewer's command for `file` as separate arguments; empty when the type has no viewer.
wxArrayString ViewerArguments(const wxFileType& type, const wxString& file)
{
    const wxString command = type.GetOpenCommand(kPathMarker);
    wxArrayString args;
    if (command.empty())
        return args;
    // The command is split before the path is put in, so a guide at "/a b/docKS.pdf" stays a
    // single argument.
    args = wxCmdLineParser::ConvertStringToArgs(command, wxCMD_LINE_SPLIT_UNIX);
    for (wxString& arg : args)
        arg.Replace(kPathMarker, file);
    return args;
}

// Opens `file` with the viewer of `type`, or tells the user there is none.
void OpenGuide(const wxFileType& type, const wxString& file, const HelpActions& actions)
{
    const wxArrayString args = ViewerArguments(type, file);
    if (args.empty())
        ShowNoViewerMessage();
    else
        actions.startProgram(args);
}

}  // namespace

HelpActions SystemHelpActions()
{
    HelpActions actions;
    actions.startProgram = [](const wxArrayString& argv) {
        std::vector<const wchar_t*> pointers;
        for (const wxString& arg : argv)
            pointers.push_back(arg.wc_str());
        pointers.push_back(nullptr);
        // The argument array must end with a null pointer. The viewer is started without waiting
        // for it to finish.
        wxExecute(pointers.data(), wxEXEC_ASYNC);
    };
    actions.openUrl = [](const wxString& url) { wxLaunchDefaultBrowser(url); };
    return actions;
}

wxString GuideLanguageCode(long language)
{
    const wxLanguageInfo* info = wxLocale::GetLanguageInfo(static_cast<int>(language));
    if (!info)
        return wxString();
    // The part of the canonical name before "_" is the folder code: "pt_BR" gives "pt".
    return info->CanonicalName.BeforeFirst(wxS('_'));
}

void OpenHelp(const HelpActions& actions)
{
    wxString code = GuideLanguageCode(StoredLanguage());
    if (code.empty())
        code = wxS("en");
    const wxString languageFolder = FindResource(wxS("doc/") + code);
    const wxString englishFolder = FindResource(wxS("doc/en"));
    // When neither folder is present, nothing is opened and nothing is shown.
    if (languageFolder.empty() && englishFolder.empty())
        return;

    // Each folder is checked for emptiness before its path is used, since an empty folder would
    // turn the path into "/docKS.pdf".
    const wxString languageGuide = languageFolder + wxS("/") + kGuideFile;
    const wxString englishGuide = englishFolder + wxS("/") + kGuideFile;
    // Silences wx logging for the rest of the function, the MIME lookup included.
    wxLogNull quiet;
    std::unique_ptr<wxFileType> type(wxTheMimeTypesManager->GetFileTypeFromExtension(wxS("pdf")));
    if (!type)
    {
        ShowNoViewerMessage();
    }
    else if (!languageFolder.empty() && wxFileName::FileExists(languageGuide))
    {
        OpenGuide(*type, languageGuide, actions);
    }
    else if (englishFolder.empty() || !wxFileName::FileExists(englishGuide))
    {
        // When neither guide file exists, the web site is opened and then a warning is shown.
        actions.openUrl(ProductWebSite());
        ShowHelpMessage(_("Warning! No documentation found in Kestrel folder"));
    }
    else
    {
        OpenGuide(*type, englishGuide, actions);
    }
}
