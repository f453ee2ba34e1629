#include "gui/app/kestrel_app.h"

bool Kestrel__App::OnInit()
{
    return false;
}
