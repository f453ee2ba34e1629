#pragma once
// Layout pieces that several tabs share.

class wxButton;
class wxSizer;
class wxStaticBoxSizer;
class wxTextCtrl;
class wxWindow;

// Adds to `row` a column holding the centred caption "Keyboarding preview:" over a read-only
// preview text, and returns that text.
wxTextCtrl* AddPreviewColumn(wxWindow* parent, wxSizer* row);

// Lays `page` out as one box filling it, with `button` at the box's bottom right.
void LayOutSingleBoxPage(wxWindow* page, wxStaticBoxSizer* box, wxButton* button);
