#include "core/app/file_name_encoding.h"

wxMBConv& LosslessFileNameConv()
{
    static wxMBConvUTF8 lossless(wxMBConvUTF8::MAP_INVALID_UTF8_TO_PUA);
    return lossless;
}

void UseLosslessFileNames()
{
    wxConvFileName = &LosslessFileNameConv();
}
