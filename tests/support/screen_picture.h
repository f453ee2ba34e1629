#pragma once
// What the X server shows of a window, pixel by pixel: for checks of what the user sees
// rather than what the program holds.

#include <wx/image.h>

class wxWindow;

// The part of the screen `window` covers, as the user sees it now.
wxImage PictureOnScreen(const wxWindow& window);

// Whether two pictures have the same size and the same pixels.
bool SamePixels(const wxImage& a, const wxImage& b);
