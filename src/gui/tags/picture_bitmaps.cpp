/*
 * Turns an embedded tag picture, or the desktop's icon for a file type, into a bitmap no larger
 * than `limit` pixels each way. Pictures are decoded from memory by their format's image handler,
 * which is registered on first use. Icons come from the MIME type database, looked up by the
 * lowercased extension. Every failing step returns wxNullBitmap, and toolkit log messages are
 * silenced while decoding.
 */
#include "gui/tags/picture_bitmaps.h"

#include <memory>

#include <wx/icon.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mimetype.h>
#include <wx/mstream.h>

#include "core/tags/music_extension.h"

namespace
{

// The handler of one format, added on first use: adding all of them again would log a
// warning for each handler already there.
bool HasHandlerFor(PictureFormat format, wxBitmapType& type)
{
    switch (format)
    {
    case PictureFormat::Jpeg: type = wxBITMAP_TYPE_JPEG; break;
    case PictureFormat::Png: type = wxBITMAP_TYPE_PNG; break;
    case PictureFormat::Gif: type = wxBITMAP_TYPE_GIF; break;
    case PictureFormat::Bmp: type = wxBITMAP_TYPE_BMP; break;
    // An unknown format has no handler, and `type` keeps the value the caller gave.
    case PictureFormat::Unknown: return false;
    }
    if (wxImage::FindHandler(type))
        return true;
    switch (format)
    {
    case PictureFormat::Jpeg: wxImage::AddHandler(new wxJPEGHandler); break;
    case PictureFormat::Png: wxImage::AddHandler(new wxPNGHandler); break;
    case PictureFormat::Gif: wxImage::AddHandler(new wxGIFHandler); break;
    // Only Bmp reaches the default case, because Unknown returned above.
    default: wxImage::AddHandler(new wxBMPHandler); break;
    }
    return wxImage::FindHandler(type) != nullptr;
}

wxBitmap FittedBitmap(wxImage image, int limit)
{
    // FitPictureWithin gives the size to show within limit x limit. The image is rescaled only
    // when that size differs, so a picture already small enough keeps its pixels.
    const PictureSize shown = FitPictureWithin(PictureSize{image.GetWidth(), image.GetHeight()}, limit);
    if (shown.width != image.GetWidth() || shown.height != image.GetHeight())
        image.Rescale(shown.width, shown.height, wxIMAGE_QUALITY_HIGH);
    return wxBitmap(image);
}

}  // namespace

wxBitmap EmbeddedPictureBitmap(const EmbeddedPicture& picture, int limit)
{
    wxBitmapType type = wxBITMAP_TYPE_INVALID;
    if (picture.IsEmpty() || !HasHandlerFor(PictureFormatOf(picture), type))
        return wxNullBitmap;
    // A picture the decoder rejects would otherwise be reported in a message box.
    wxLogNull quiet;
    wxMemoryInputStream bytes(picture.bytes.data(), picture.bytes.size());
    wxImage image;
    // A failed load or an image that is not OK both give an empty bitmap, never a message.
    if (!image.LoadFile(bytes, type) || !image.IsOk())
        return wxNullBitmap;
    return FittedBitmap(image, limit);
}

wxBitmap FileTypeIconBitmap(const wxString& path, int limit)
{
    const wxString extension = LowerExtension(path);
    if (extension.empty())
        return wxNullBitmap;
    // The database returns a new wxFileType or null. The unique_ptr deletes it on every return
    // path.
    const std::unique_ptr<wxFileType> type(wxTheMimeTypesManager->GetFileTypeFromExtension(extension));
    wxIconLocation location;
    if (!type || !type->GetIcon(&location) || !location.IsOk())
        return wxNullBitmap;
    wxLogNull quiet;
    const wxIcon icon(location);
    if (!icon.IsOk())
        return wxNullBitmap;
    wxBitmap bitmap;
    // The icon is converted through a bitmap into a wxImage, so icons get the same scaling as
    // pictures.
    bitmap.CopyFromIcon(icon);
    return FittedBitmap(bitmap.ConvertToImage(), limit);
}
