#pragma once
// A picture stored in a music file's tag, as bytes with the image type the tag gives for them.

#include <string>

#include <wx/string.h>

struct EmbeddedPicture
{
    std::string bytes;  // the image file as stored, undecoded
    wxString mimeType;  // as the tag states it, e.g. "image/jpeg"

    bool IsEmpty() const { return bytes.empty(); }
};

enum class PictureFormat
{
    Unknown,
    Jpeg,
    Png,
    Gif,
    Bmp
};

// The image format a stated type names, compared without regard to case: "jpeg" or "jpg",
// "png", "gif" or "bmp" anywhere in it; Unknown for anything else.
PictureFormat PictureFormatOfMime(const wxString& mimeType);

// The image format a picture is in: what its first bytes show, since tags often state no type
// (an MP4 cover of the "implicit" kind) or a wrong one; the stated type when the bytes show
// none of the four.
PictureFormat PictureFormatOf(const EmbeddedPicture& picture);

struct PictureSize
{
    int width = 0;
    int height = 0;
};

// The size a picture of `size` is shown at: unchanged when it fits within `limit` x `limit`,
// otherwise scaled down to fit, keeping its proportions (never below 1 pixel).
PictureSize FitPictureWithin(PictureSize size, int limit);
