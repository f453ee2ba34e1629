#pragma once
// The two pictures of the advanced properties window, made from memory and the desktop's
// type database; a picture that cannot be made is an empty bitmap, never an error message.

#include <wx/bitmap.h>

#include "core/tags/embedded_picture.h"

// The picture decoded from its bytes by the format its type names, scaled down to fit within
// `limit` x `limit`. Empty for an unknown type or bytes the toolkit cannot decode.
wxBitmap EmbeddedPictureBitmap(const EmbeddedPicture& picture, int limit);

// The icon the desktop's type database gives for the extension of `path`, scaled down to fit
// within `limit` x `limit` (icon themes hand out their largest size); empty when it knows none.
wxBitmap FileTypeIconBitmap(const wxString& path, int limit);
