// The program itself, started while the update endpoint never answers: its window shows
// without waiting for the check, and closing it ends the process at once.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/app/http_client.h"
#include "support/gui_test.h"
#include "loopback_http.h"

// Last: Xlib's macros (None, Bool, Status) would clash with the names above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

extern char** environ;

namespace
{

using Clock = std::chrono::steady_clock;

// The top-level window named `title` of process `pid`, searched below `window`; 0 if none.
Window FindWindowOf(Display* display, Window window, pid_t pid, const char* title)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    if (pidAtom != None)
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                               &data) == Success &&
            data)
        {
            const bool ours = count == 1 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid;
            XFree(data);
            char* name = nullptr;
            if (ours && XFetchName(display, window, &name) && name)
            {
                const bool named = std::string(name) == title;
                XFree(name);
                if (named)
                    return window;
            }
        }
    }
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int childCount = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &childCount))
        return 0;
    Window found = 0;
    for (unsigned int i = 0; i < childCount && !found; ++i)
        found = FindWindowOf(display, children[i], pid, title);
    if (children)
        XFree(children);
    return found;
}

// What the close box does: asks the window to close itself.
void AskToClose(Display* display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

}  // namespace

class ProgramExitTest : public GuiTest
{
protected:
    void TearDown() override
    {
        if (m_pid > 0)
        {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        GuiTest::TearDown();
    }

    // Starts the program with `server` as its update endpoint and closes its window while the
    // check waits for the server.
    void CloseDuringTheCheck(const LoopbackHttp& server);

    pid_t m_pid = -1;
};

void ProgramExitTest::CloseDuringTheCheck(const LoopbackHttp& server)
{
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry)
        environment.emplace_back(*entry);
    environment.push_back("XDG_CONFIG_HOME=" + std::string(m_scratch.utf8_str()) + "/config");
    environment.push_back("KESTREL_UPDATE_URL=" + server.BaseUrl());
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string program = KESTREL_BUILD_DIR "/kestrel";
    char* argv[] = {program.data(), nullptr};
    ASSERT_EQ(posix_spawn(&m_pid, program.c_str(), nullptr, nullptr, argv, envp.data()), 0);

    // The check is under way once the server holds its request: the window was shown first.
    const auto started = Clock::now();
    while (server.Requests().empty() && Clock::now() - started < std::chrono::seconds(60))
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_EQ(server.Requests().size(), 1u);

    const auto asked = Clock::now();
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    Window window = 0;
    while (!window && Clock::now() - asked < std::chrono::seconds(60))
    {
        window = FindWindowOf(display, DefaultRootWindow(display), m_pid, "Kestrel");
        if (!window)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_NE(window, 0u);
    // Shown before the check began, so there long before the check could end.
    EXPECT_LT(Clock::now() - asked, kHttpStallTimeout / 2) << "the window waited for the check";

    const auto closed = Clock::now();
    AskToClose(display, window);
    XCloseDisplay(display);
    int status = -1;
    pid_t ended = 0;
    while ((ended = waitpid(m_pid, &status, WNOHANG)) == 0 && Clock::now() - closed < std::chrono::seconds(30))
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_EQ(ended, m_pid) << "still running 30 s after its window was closed";
    m_pid = -1;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // A process that waited for the check would end with it, at its stall limit at the soonest.
    EXPECT_LT(Clock::now() - closed, kHttpStallTimeout / 2);
}

// A server that never answers, and one that stops in the middle of its answer.
TEST_F(ProgramExitTest, ClosingDuringAStalledCheckEndsAtOnce)
{
    for (const bool midBody : {false, true})
    {
        SCOPED_TRACE(midBody ? "answer stalled after its first bytes" : "no answer");
        LoopbackHttp server;
        ASSERT_TRUE(server.IsRunning());
        if (midBody)
            server.StallAfter("2.6");
        else
            server.AnswerNothing();
        CloseDuringTheCheck(server);
        ASSERT_FALSE(HasFatalFailure());
    }
}
