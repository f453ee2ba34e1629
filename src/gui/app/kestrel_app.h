#pragma once
#include <wx/app.h>

class Kestrel__Frame;

class Kestrel__App : public wxApp
{
public:
    bool OnInit() override;

    // The folder given with "-p"/"--path", empty when none.
    const wxString& GetStartFolder() const { return m_startFolder; }

    Kestrel__Frame* GetMainFrame() const { return m_frame; }

private:
    wxString m_startFolder;
    Kestrel__Frame* m_frame = nullptr;
};
