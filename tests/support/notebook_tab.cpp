#include "support/notebook_tab.h"

#include <dlfcn.h>

#include <wx/notebook.h>

// The GTK functions are looked up at run time: the test program is built without the GTK
// headers, but runs with GTK loaded.
bool IsTabOnScreen(const wxNotebook& book, size_t page)
{
    using NthPage = void* (*)(void*, int);
    using TabLabel = void* (*)(void*, void*);
    using Mapped = int (*)(void*);
    static const auto nthPage = reinterpret_cast<NthPage>(dlsym(RTLD_DEFAULT, "gtk_notebook_get_nth_page"));
    static const auto tabLabel = reinterpret_cast<TabLabel>(dlsym(RTLD_DEFAULT, "gtk_notebook_get_tab_label"));
    static const auto mapped = reinterpret_cast<Mapped>(dlsym(RTLD_DEFAULT, "gtk_widget_get_mapped"));
    if (!nthPage || !tabLabel || !mapped || !book.GetHandle())
        return false;
    void* child = nthPage(book.GetHandle(), static_cast<int>(page));
    void* label = child ? tabLabel(book.GetHandle(), child) : nullptr;
    return label && mapped(label);
}
