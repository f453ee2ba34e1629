#include "cli_output.h"

#include <cstdio>

namespace
{
void Write(FILE* stream, const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    fwrite(utf8.data(), 1, utf8.length(), stream);
}
}  // namespace

void PrintOut(const wxString& text)
{
    Write(stdout, text);
}

void PrintError(const wxString& text)
{
    Write(stderr, text);
}

bool OutputOk()
{
    return fflush(stdout) == 0 && !ferror(stdout);
}

int UsageError(const wxString& command, const wxString& message)
{
    PrintError(wxS("kestrel-cli ") + command + wxS(": ") + message + wxS(" (see kestrel-cli ") + command +
               wxS(" --help)\n"));
    return 2;
}

bool IsHelpOption(const wxString& argument)
{
    return argument == wxS("--help") || argument == wxS("-h");
}
