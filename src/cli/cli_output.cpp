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

wxString EscapeCliCell(const wxString& cell)
{
    wxString escaped;
    escaped.reserve(cell.length());
    for (const wxUniChar c : cell)
    {
        if (c == wxS('\t'))
            escaped += wxS("\\t");
        else if (c == wxS('\n'))
            escaped += wxS("\\n");
        else if (c == wxS('\\'))
            escaped += wxS("\\\\");
        else
            escaped += c;
    }
    return escaped;
}

void PrintOut(const wxString& text)
{
    Write(stdout, text);
}

void PrintOutUtf8(const std::string& utf8)
{
    fwrite(utf8.data(), 1, utf8.size(), stdout);
}

void PrintError(const wxString& text)
{
    Write(stderr, text);
}

bool OutputOk()
{
    return fflush(stdout) == 0 && !ferror(stdout);
}
