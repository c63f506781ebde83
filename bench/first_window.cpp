// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and watches the X server from outside it: the time from
// exec to its first top-level window being mapped, the time to the first
// drawing into that window (X Damage), and the peak resident memory of the
// process (the kernel's accounting from wait4). Neither program measured
// carries any hook; both are watched the same way.
//
//   bench_first_window [--settle-ms N] [--timeout-ms N] -- program [args...]
//
// Prints one line "map_ms paint_ms maxrss_kib width height" and exits 0, or
// explains on stderr and exits 1.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <set>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

double nowMs()
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

int usage()
{
    std::fprintf(stderr,
        "usage: bench_first_window [--settle-ms N] [--timeout-ms N] -- program [args...]\n");
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    // After the first drawing the program runs on a while, so that work it
    // defers past the first frame still counts towards its peak memory.
    int settleMs = 500;
    int timeoutMs = 10000;
    int i = 1;
    for (; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) {
            ++i;
            break;
        }
        if (i + 1 >= argc)
            return usage();
        if (std::strcmp(argv[i], "--settle-ms") == 0)
            settleMs = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--timeout-ms") == 0)
            timeoutMs = std::atoi(argv[++i]);
        else
            return usage();
    }
    if (i >= argc)
        return usage();
    char** command = argv + i;

    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "bench_first_window: cannot open display\n");
        return 1;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(dpy, &damageEvent, &damageError)) {
        std::fprintf(stderr, "bench_first_window: the X server has no DAMAGE extension\n");
        return 1;
    }
    const Window root = DefaultRootWindow(dpy);
    // Every top-level window is a child of the root: its creation and mapping
    // show up here without touching the program.
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);

    const double start = nowMs();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        return 1;
    }
    if (child == 0) {
        close(ConnectionNumber(dpy));
        execvp(command[0], command);
        std::perror("execvp");
        _exit(127);
    }

    // Damage is tracked from each window's creation, before it can draw.
    std::set<Window> watched;
    Window mapped = 0;
    int width = 0;
    int height = 0;
    double mapMs = -1;
    double paintMs = -1;
    bool childGone = false;
    const int fd = ConnectionNumber(dpy);
    while (paintMs < 0 && !childGone) {
        while (XPending(dpy) > 0) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type == CreateNotify && ev.xcreatewindow.parent == root
                && !ev.xcreatewindow.override_redirect) {
                XDamageCreate(dpy, ev.xcreatewindow.window, XDamageReportNonEmpty);
                watched.insert(ev.xcreatewindow.window);
            } else if (ev.type == MapNotify && mapped == 0 && watched.count(ev.xmap.window)) {
                mapped = ev.xmap.window;
                mapMs = nowMs() - start;
                XWindowAttributes attributes;
                if (XGetWindowAttributes(dpy, mapped, &attributes)) {
                    width = attributes.width;
                    height = attributes.height;
                }
            } else if (ev.type == damageEvent + XDamageNotify) {
                const auto* d = reinterpret_cast<XDamageNotifyEvent*>(&ev);
                if (mapped != 0 && d->drawable == mapped && paintMs < 0)
                    paintMs = nowMs() - start;
            }
        }
        if (paintMs >= 0)
            break;
        if (nowMs() - start > timeoutMs) {
            std::fprintf(stderr, "bench_first_window: no window drawn within %d ms\n", timeoutMs);
            break;
        }
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "bench_first_window: the program ended before drawing\n");
            childGone = true;
            break;
        }
        pollfd p {fd, POLLIN, 0};
        poll(&p, 1, 5);
    }

    if (!childGone) {
        if (paintMs >= 0)
            usleep(useconds_t(settleMs) * 1000);
        kill(child, SIGTERM);
    }
    int status = 0;
    rusage usage {};
    if (!childGone)
        wait4(child, &status, 0, &usage);
    else
        getrusage(RUSAGE_CHILDREN, &usage);
    XCloseDisplay(dpy);
    if (paintMs < 0)
        return 1;
    std::printf("%.2f %.2f %ld %d %d\n", mapMs, paintMs, usage.ru_maxrss, width, height);
    return 0;
}
