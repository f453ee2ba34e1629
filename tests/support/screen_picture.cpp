#include "support/screen_picture.h"

#include <cstring>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <wx/window.h>

// Read from the X server on a connection of its own: the toolkit's own screen reading can
// return what the program drew last, not what the server shows.
wxImage PictureOnScreen(const wxWindow& window)
{
    const wxRect area = window.GetScreenRect();
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return wxImage();
    wxImage picture;
    XImage* shot = XGetImage(display, DefaultRootWindow(display), area.x, area.y, unsigned(area.width),
                             unsigned(area.height), AllPlanes, ZPixmap);
    if (shot)
    {
        picture.Create(area.width, area.height);
        for (int y = 0; y < area.height; ++y)
            for (int x = 0; x < area.width; ++x)
            {
                const unsigned long pixel = XGetPixel(shot, x, y);
                picture.SetRGB(x, y, (pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff);
            }
        XDestroyImage(shot);
    }
    XCloseDisplay(display);
    return picture;
}

bool SamePixels(const wxImage& a, const wxImage& b)
{
    return a.IsOk() && b.IsOk() && a.GetSize() == b.GetSize() &&
           std::memcmp(a.GetData(), b.GetData(), size_t(a.GetWidth()) * size_t(a.GetHeight()) * 3) == 0;
}
