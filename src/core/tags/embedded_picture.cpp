#include "core/tags/embedded_picture.h"

#include <algorithm>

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

PictureSize FitPictureWithin(PictureSize size, int limit)
{
    if (size.width <= limit && size.height <= limit)
        return size;
    const double scale = std::min(double(limit) / size.width, double(limit) / size.height);
    return PictureSize{std::max(1, int(size.width * scale + 0.5)), std::max(1, int(size.height * scale + 0.5))};
}
