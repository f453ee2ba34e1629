#include "core/tags/embedded_picture.h"

PictureFormat PictureFormatOfMime(const wxString& mimeType)
{
    const wxString type = mimeType.Lower();
    if (type.Contains(wxS("jpeg")) || type.Contains(wxS("jpg")))
        return PictureFormat::Jpeg;
    if (type.Contains(wxS("png")))
        return PictureFormat::Png;
    if (type.Contains(wxS("gif")))
        return PictureFormat::Gif;
    if (type.Contains(wxS("bmp")))
        return PictureFormat::Bmp;
    return PictureFormat::Unknown;
}
