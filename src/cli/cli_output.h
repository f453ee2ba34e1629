#pragma once
// Output of kestrel-cli: always UTF-8, whatever the locale, so that scripts can rely on it.

#include <string>

#include <wx/string.h>

void PrintOut(const wxString& text);
void PrintError(const wxString& text);
// Text already in UTF-8.
void PrintOutUtf8(const std::string& utf8);

// A value as one tab-separated cell: tab, newline and backslash become \t, \n and \\.
wxString EscapeCliCell(const wxString& cell);

// Whether everything written to stdout so far reached it.
bool OutputOk();
