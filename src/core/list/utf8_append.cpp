#include "core/list/utf8_append.h"

void AppendUtf8(std::string& out, wchar_t unit)
{
    auto code = static_cast<unsigned long>(unit);
    // A byte of a file name that is not UTF-8, kept as a private-use character by the
    // file-name converter, goes out as that byte again.
    if (code >= 0x100080 && code <= 0x1000FF)
    {
        out += char(code & 0xFF);
        return;
    }
    if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        code = 0xFFFD;
    if (code < 0x80)
    {
        out += char(code);
    }
    else if (code < 0x800)
    {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    }
    else if (code < 0x10000)
    {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
    else
    {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}
