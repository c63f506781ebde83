// SPDX-License-Identifier: GPL-3.0-or-later
// Asks a window's client whether it still answers: sends it _NET_WM_PING and
// waits for the client to send it back to the root window, as a window
// manager does to find a hung program. A Qt program answers from its event
// loop, so no answer means the loop is stuck.
//
//   xping WINDOW [SECONDS]    one question; the exit status is the answer
//   xping - [SECONDS]         a question for each window read from a line of
//                             the input, each answer a line of the output
//
// Answers: 0 answered, 1 no answer within SECONDS (5), 3 the window is gone,
// 2 anything else.
#include <xcb/xcb.h>

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

class Pinger {
public:
    explicit Pinger(xcb_connection_t* c)
        : c_(c)
        , protocols_(atom(c, "WM_PROTOCOLS"))
        , ping_(atom(c, "_NET_WM_PING"))
    {
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
        // Qt sends the answer to the root window for those who select its
        // structure events (and for the window manager, who redirects).
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, it.data->root, XCB_CW_EVENT_MASK, &mask);
    }

    int ask(xcb_window_t window, double seconds)
    {
        // A stamp of our own: a window manager may be pinging too, and an
        // answer to an earlier question may come late.
        const uint32_t stamp = ++stamp_;
        xcb_client_message_event_t event {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = protocols_;
        event.data.data32[0] = ping_;
        event.data.data32[1] = stamp;
        event.data.data32[2] = window;
        xcb_generic_error_t* error = xcb_request_check(c_,
            xcb_send_event_checked(
                c_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event)));
        if (error) {
            std::free(error);
            return 3;
        }
        const auto deadline = std::chrono::steady_clock::now()
            + std::chrono::milliseconds(static_cast<long long>(seconds * 1000.0));
        while (true) {
            bool answered = false;
            while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
                if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                    const auto* m = reinterpret_cast<const xcb_client_message_event_t*>(e);
                    answered = answered
                        || (m->type == protocols_ && m->data.data32[0] == ping_
                            && m->data.data32[1] == stamp && m->data.data32[2] == window);
                }
                std::free(e);
            }
            if (answered)
                return 0;
            if (xcb_connection_has_error(c_))
                return 2;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return 1;
            pollfd fd {xcb_get_file_descriptor(c_), POLLIN, 0};
            poll(&fd, 1, int(left.count()));
        }
    }

private:
    xcb_connection_t* c_;
    xcb_atom_t protocols_;
    xcb_atom_t ping_;
    uint32_t stamp_ = uint32_t(getpid()) << 16;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: xping WINDOW|- [SECONDS]\n");
        return 2;
    }
    const double seconds = argc > 2 ? std::atof(argv[2]) : 5.0;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "xping: no X display\n");
        return 2;
    }
    Pinger pinger(c);
    int status = 0;
    if (std::strcmp(argv[1], "-") != 0) {
        status = pinger.ask(xcb_window_t(std::strtoul(argv[1], nullptr, 0)), seconds);
    } else {
        char line[64];
        while (std::fgets(line, sizeof line, stdin)) {
            std::printf("%d\n", pinger.ask(xcb_window_t(std::strtoul(line, nullptr, 0)), seconds));
            std::fflush(stdout);
        }
    }
    xcb_disconnect(c);
    return status;
}
