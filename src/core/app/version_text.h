#pragma once
// Version texts as the update endpoint publishes them ("2.5.3", "2.6.0-beta") and how two of
// them compare.

#include <wx/string.h>

// The longest version text the update check accepts.
constexpr size_t kMaxVersionTextLength = 32;

// True for 1 to kMaxVersionTextLength ASCII digits, letters, dots and hyphens, the first a
// digit. The text comes from the network and goes into a dialog and a web address, so
// anything else is refused.
bool IsPlainVersionText(const wxString& text);

// The text without its dots, read as the number its leading decimal digits make ("2.5.3" ->
// 253, "2.6.0-beta" -> 260, "10.0" -> 100); 0 when there are none. Version texts are expected
// to keep the three-part form for this to order them.
long VersionNumber(const wxString& text);

// Whether `published` is a newer version than `running`, by VersionNumber.
bool IsNewerVersion(const wxString& published, const wxString& running);
