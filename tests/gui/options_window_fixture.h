#pragma once
// The main window with an options window opened from its Edit menu, its keyring one of the
// test's own in the test bus's keyring and its choosers answered by the test.

#include <chrono>
#include <memory>
#include <vector>

#include <wx/ffile.h>
#include <wx/fileconf.h>
#include <wx/filename.h>

#include "core/app/config.h"
#include "gui/app/frame_ids.h"
#include "gui/options/options_dialog.h"
#include "support/kestrel_window.h"
#include "keyring_test_support.h"

class OptionsWindowTest : public FrameTest
{
protected:
    // What a loaded machine may add to a time limit.
    static constexpr std::chrono::seconds kSlack{5};

    void TearDown() override
    {
        m_keyring.Remove(wxS("/proxy/password"));
        if (!m_previousFolder.empty())
            wxSetWorkingDirectory(m_previousFolder);
        FrameTest::TearDown();
    }

    // Edit > Options, in the main window (made and shown first when there is none yet).
    OptionsDialog* OpenOptions()
    {
        if (!m_frame)
            MakeFrame();
        m_frame->Show();
        OptionsServices services;
        services.keyring = m_keyring;
        services.pickFolder = [this](wxWindow*, const wxString& message) {
            m_folderRequests.push_back(message);
            return m_pickedFolder;
        };
        services.pickFile = [this](wxWindow*, const wxString& message, const wxString& wildcard) {
            m_fileRequests.push_back(message + wxS("|") + wildcard);
            return m_pickedFile;
        };
        m_frame->SetOptionsServices(services);
        Command(ID_MENU_OPTIONS);
        OptionsDialog* options = m_frame->GetOptionsWindow();
        EXPECT_NE(options, nullptr);
        if (options)
        {
            EXPECT_TRUE(PumpUntil([options] { return options->IsShownOnScreen(); }));
        }
        return options;
    }

    // Whether the options window the main window keeps is gone.
    bool WaitUntilClosed()
    {
        return PumpUntil([this] { return m_frame->GetOptionsWindow() == nullptr; });
    }

    // The settings file as a new process would read it.
    std::unique_ptr<wxFileConfig> SavedSettings() const
    {
        ConfigFlush();
        return std::make_unique<wxFileConfig>(wxString(), wxString(), ConfigFilePath(), wxString(),
                                              wxCONFIG_USE_LOCAL_FILE);
    }

    static wxString ReadSettingsFile()
    {
        ConfigFlush();
        wxString text;
        if (wxFileName::FileExists(ConfigFilePath()))
            wxFFile(ConfigFilePath()).ReadAll(&text, wxConvUTF8);
        return text;
    }

    // The French catalog the build made, copied into `folder`.
    static void CopyCatalog(const wxString& folder)
    {
        wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL);
        wxCopyFile(wxS(KESTREL_BUILD_DIR "/po/fr/kestrel.mo"), folder + wxS("/kestrel.mo"));
    }

    // Makes `folder` the working folder, the first place resources are looked for.
    void WorkIn(const wxString& folder)
    {
        m_previousFolder = wxGetCwd();
        wxSetWorkingDirectory(folder);
    }

    SecretStore m_keyring = PrivateKeyringStore();
    wxString m_pickedFolder;  // what the choosers answer ("" = cancelled)
    wxString m_pickedFile;
    std::vector<wxString> m_folderRequests;  // their messages
    std::vector<wxString> m_fileRequests;    // "message|wildcard"
    wxString m_previousFolder;
};
