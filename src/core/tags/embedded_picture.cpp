/*
 * Works out the image format of an embedded picture and the size it is shown at. The format comes
 * from the leading bytes first and from the stated type only when the bytes show none of the four
 * formats.
 */
#include "core/tags/embedded_picture.h"

#include <algorithm>

PictureFormat PictureFormatOfMime(const wxString& mimeType)
{
    const wxString type = mimeType.Lower();
    // A substring match, so "image/x-png" gives Png; "jpeg" and "jpg" are tested before the
    // others.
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

PictureFormat PictureFormatOf(const EmbeddedPicture& picture)
{
    const std::string& bytes = picture.bytes;
    const auto startsWith = [&bytes](const char* signature, size_t length) {
        return bytes.size() >= length && bytes.compare(0, length, signature, length) == 0;
    };
    // Each signature is compared by explicit length, since the PNG signature holds a byte that a C
    // string could not carry unambiguously.
    if (startsWith("\xFF\xD8\xFF", 3))
        return PictureFormat::Jpeg;
    if (startsWith("\x89PNG\r\n\x1A\n", 8))
        return PictureFormat::Png;
    if (startsWith("GIF87a", 6) || startsWith("GIF89a", 6))
        return PictureFormat::Gif;
    if (startsWith("BM", 2))
        return PictureFormat::Bmp;
    return PictureFormatOfMime(picture.mimeType);
}

PictureSize FitPictureWithin(PictureSize size, int limit)
{
    if (size.width <= limit && size.height <= limit)
        return size;
    // The smaller ratio makes both sides fit: 1000x500 with limit 300 gives scale 0.3 and 300x150.
    const double scale = std::min(double(limit) / size.width, double(limit) / size.height);
    // Rounds to the nearest pixel and keeps at least one: 3000x2 with limit 300 would round its
    // height to 0 and gets 1.
    return PictureSize{std::max(1, int(size.width * scale + 0.5)), std::max(1, int(size.height * scale + 0.5))};
}
