#pragma once
#include <memory>

#include <wx/app.h>
#include <wx/intl.h>

class Kestrel__Frame;

class Kestrel__App : public wxApp
{
public:
    bool OnInit() override;

    Kestrel__Frame* GetMainFrame() const { return m_frame; }

    // Makes the language stored in "/app/language" (the system's when none is) the language
    // of every text shown from now on. The process has this one locale: windows come and go
    // in any order, and the catalog they look their texts up in stays.
    void ApplyStoredLanguage();

private:
    std::unique_ptr<wxLocale> m_locale;
    Kestrel__Frame* m_frame = nullptr;
};

// What start-up does with the new main window: selects the command-line folder (when not
// empty), gives the window its stored size and place, and shows it.
void ShowMainWindow(Kestrel__Frame* frame, const wxString& startFolder);
