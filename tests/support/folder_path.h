#pragma once
// A folder's path, with the paths inside it built in the string type they are asked with:
// wxString for the wx calls, UTF-8 std::string for the system calls.

#include <string>

#include <wx/string.h>

class FolderPath
{
public:
    const wxString& Path() const { return m_path; }
    const std::string& Utf8() const { return m_utf8; }

    wxString operator/(const wxString& relative) const { return m_path + wxS("/") + relative; }
    std::string operator/(const std::string& relative) const { return m_utf8 + "/" + relative; }
    std::string operator/(const char* relative) const { return m_utf8 + "/" + relative; }

protected:
    void SetPath(const std::string& utf8)
    {
        m_utf8 = utf8;
        m_path = wxString::FromUTF8(utf8.data(), utf8.size());
    }

private:
    std::string m_utf8;
    wxString m_path;
};
