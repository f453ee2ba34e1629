#pragma once
#include <wx/app.h>

class Kestrel__Frame;

class Kestrel__App : public wxApp
{
public:
    bool OnInit() override;

    Kestrel__Frame* GetMainFrame() const { return m_frame; }

private:
    Kestrel__Frame* m_frame = nullptr;
};
