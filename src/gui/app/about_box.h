#pragma once

class wxWindow;

// The program's about box: name, version, rights notice and web site.
void ShowAboutBox(wxWindow* parent);
