#include "core/nav/dropped_paths.h"

#include <string>

#include <wx/tokenzr.h>

namespace
{

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "%XX" escapes stand for bytes of the file name; the bytes are then read as the file system
// reads names, so a name that is not UTF-8 still reaches the same file.
wxString DecodeEscapes(const wxString& encoded)
{
    std::string bytes;
    const wxScopedCharBuffer plain = encoded.utf8_str();
    const std::string text(plain.data(), plain.length());
    for (size_t i = 0; i < text.size(); ++i)
    {
        const int high = text[i] == '%' && i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
        const int low = high >= 0 ? HexValue(text[i + 2]) : -1;
        if (low < 0)
        {
            bytes += text[i];
            continue;
        }
        bytes += char(high * 16 + low);
        i += 2;
    }
    if (bytes.find('\0') != std::string::npos)
        return wxString();
    return wxString(bytes.c_str(), *wxConvFileName);
}

}  // namespace

wxString PathOfFileUri(const wxString& line)
{
    if (!line.Lower().StartsWith(wxS("file://")))
        return wxString();
    wxString rest = line.Mid(7);
    // Addresses in a "text/uri-list" end their lines with CR LF.
    if (rest.EndsWith(wxS("\r")))
        rest.RemoveLast();
    if (rest.Lower().StartsWith(wxS("localhost/")))
        rest = rest.Mid(9);
    // Anything but an empty host names a file on another machine.
    if (!rest.StartsWith(wxS("/")))
        return wxString();
    return DecodeEscapes(rest);
}

std::vector<wxString> DroppedPaths(const wxString& text)
{
    std::vector<wxString> paths;
    // "\n" alone as the delimiter: empty lines give no entry, spaces stay in the paths.
    wxStringTokenizer lines(text, wxS("\n"));
    while (lines.HasMoreTokens())
    {
        const wxString line = lines.GetNextToken();
        const wxString uriPath = PathOfFileUri(line);
        paths.push_back(uriPath.empty() ? line : uriPath);
    }
    return paths;
}
