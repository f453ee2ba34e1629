/*
 * Makes Kestrel__App the application object and provides the program's entry point.
 */
#include "gui/app/kestrel_app.h"

wxIMPLEMENT_APP(Kestrel__App);
