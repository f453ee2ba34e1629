#pragma once
#include <wx/app.h>

class Kestrel__App : public wxApp
{
public:
    bool OnInit() override;
};
