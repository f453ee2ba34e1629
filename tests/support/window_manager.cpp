#include "support/window_manager.h"

#include <dlfcn.h>

#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <wx/toplevel.h>

namespace
{

// A connection of its own for each question: the toolkit's stays untouched.
class XConnection
{
public:
    XConnection() : m_display(XOpenDisplay(nullptr)) {}
    ~XConnection()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;

    Display* Get() const { return m_display; }
    Atom Intern(const char* name) const { return XInternAtom(m_display, name, False); }

    // Up to `count` items of property `name` of `window` (32-bit items: windows, atoms,
    // cardinals); empty when the window has no such property of that type.
    std::vector<unsigned long> Property(Window window, const char* name, Atom type, long count) const
    {
        Atom actualType = None;
        int format = 0;
        unsigned long items = 0;
        unsigned long left = 0;
        unsigned char* data = nullptr;
        std::vector<unsigned long> values;
        if (XGetWindowProperty(m_display, window, Intern(name), 0, count, False, type, &actualType, &format, &items,
                               &left, &data) == Success &&
            actualType == type && format == 32)
            values.assign(reinterpret_cast<unsigned long*>(data), reinterpret_cast<unsigned long*>(data) + items);
        if (data)
            XFree(data);
        return values;
    }

private:
    Display* m_display;
};

// The X window of a toolkit window. The GTK functions are looked up at run time: the test
// program is built without the GTK headers, but runs with GTK loaded.
Window XWindowOf(const wxTopLevelWindow& window)
{
    using WidgetWindow = void* (*)(void*);
    using WindowXid = unsigned long (*)(void*);
    static const auto widgetWindow = reinterpret_cast<WidgetWindow>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    static const auto windowXid = reinterpret_cast<WindowXid>(dlsym(RTLD_DEFAULT, "gdk_x11_window_get_xid"));
    if (!widgetWindow || !windowXid || !window.GetHandle())
        return None;
    void* gdkWindow = widgetWindow(window.GetHandle());
    return gdkWindow ? windowXid(gdkWindow) : None;
}

}  // namespace

std::string WindowManagerName()
{
    XConnection x;
    if (!x.Get())
        return std::string();
    // A compliant window manager names a window of its own on the root window, and that
    // window names itself again (so a property left by a dead one does not count).
    const Window root = DefaultRootWindow(x.Get());
    const std::vector<unsigned long> check = x.Property(root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, 1);
    if (check.empty() || x.Property(check[0], "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, 1) != check)
        return std::string();
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    std::string name = "unnamed";
    if (XGetWindowProperty(x.Get(), check[0], x.Intern("_NET_WM_NAME"), 0, 256, False, x.Intern("UTF8_STRING"), &type,
                           &format, &count, &left, &data) == Success &&
        data && count > 0)
        name.assign(reinterpret_cast<char*>(data), count);
    if (data)
        XFree(data);
    return name;
}

ManagedPlacement PlacementOf(const wxTopLevelWindow& window)
{
    ManagedPlacement placement;
    XConnection x;
    const Window client = XWindowOf(window);
    if (!x.Get() || client == None)
        return placement;
    // Left, right, top, bottom: the frame the window manager drew around the window.
    const std::vector<unsigned long> extents = x.Property(client, "_NET_FRAME_EXTENTS", XA_CARDINAL, 4);
    XWindowAttributes attributes;
    int x0 = 0;
    int y0 = 0;
    Window child = None;
    if (extents.size() != 4 || !XGetWindowAttributes(x.Get(), client, &attributes) ||
        !XTranslateCoordinates(x.Get(), client, DefaultRootWindow(x.Get()), 0, 0, &x0, &y0, &child))
        return placement;
    placement.known = true;
    placement.outer =
        wxRect(x0 - int(extents[0]), y0 - int(extents[2]), attributes.width + int(extents[0] + extents[1]),
               attributes.height + int(extents[2] + extents[3]));
    int maximized = 0;
    for (unsigned long state : x.Property(client, "_NET_WM_STATE", XA_ATOM, 16))
        if (state == x.Intern("_NET_WM_STATE_MAXIMIZED_VERT") || state == x.Intern("_NET_WM_STATE_MAXIMIZED_HORZ"))
            ++maximized;
    placement.maximized = maximized == 2;
    return placement;
}
