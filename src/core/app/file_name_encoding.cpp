#include "core/app/file_name_encoding.h"

#include <algorithm>

#include "core/list/utf8_append.h"

wxMBConv& LosslessFileNameConv()
{
    static wxMBConvUTF8 lossless(wxMBConvUTF8::MAP_INVALID_UTF8_TO_PUA);
    return lossless;
}

void UseLosslessFileNames()
{
    wxConvFileName = &LosslessFileNameConv();
}

bool AppendFileSystemName(std::string& out, const wxString& name)
{
    const size_t before = out.size();
    const wchar_t* units = name.wc_str();
    const size_t length = name.length();
    out.reserve(before + length);
    for (size_t i = 0; i < length; ++i)
    {
        // Most of a name is ASCII: a run of it is copied in one go.
        size_t run = i;
        while (run < length && static_cast<unsigned long>(units[run]) < 0x80)
            ++run;
        if (run > i)
        {
            const size_t at = out.size();
            out.resize(at + (run - i));
            std::transform(units + i, units + run, &out[at], [](wchar_t unit) { return char(unit); });
            i = run - 1;
            continue;
        }
        const auto code = static_cast<unsigned long>(units[i]);
        // The converter's own business: the characters that stand for bytes (only a name
        // that is not UTF-8 has them), and those it refuses.
        if ((code >= 0xD800 && code <= 0xDFFF) || code >= 0x100000)
        {
            out.resize(before);
            size_t size = 0;
            const wxCharBuffer bytes = LosslessFileNameConv().cWC2MB(units, length, &size);
            if (!bytes.data())
                return false;
            out.append(bytes.data(), size);
            return true;
        }
        AppendUtf8(out, units[i]);
    }
    return true;
}
