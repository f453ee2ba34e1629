#include "cli_output.h"

#include <cstdio>

#include "core/app/file_name_encoding.h"

namespace
{
// UTF-8, but a file name that is not UTF-8 goes out as the bytes it is, so that a script
// can pass it back.
void Write(FILE* stream, const wxString& text)
{
    const wxCharBuffer bytes = text.mb_str(LosslessFileNameConv());
    fwrite(bytes.data(), 1, bytes.length(), stream);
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
