// Closes an X window as its title bar's close button would, for the end-to-end checks that run
// with no window manager: sends it WM_DELETE_WINDOW, so that the program's own close runs.
//   e2e_close WINDOW_ID
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

xcb_atom_t Atom(xcb_connection_t *X, const char *Name) {
  xcb_intern_atom_reply_t *R = xcb_intern_atom_reply(
      X, xcb_intern_atom(X, 0, static_cast<std::uint16_t>(std::strlen(Name)), Name), nullptr);
  const xcb_atom_t A = R ? R->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  std::free(R);
  return A;
}

} // namespace

int main(int Argc, char **Argv) {
  if (Argc != 2) {
    std::fprintf(stderr, "usage: e2e_close WINDOW_ID\n");
    return 2;
  }
  char *End = nullptr;
  const unsigned long Id = std::strtoul(Argv[1], &End, 0);
  if (!End || *End != '\0' || Id == 0) {
    std::fprintf(stderr, "e2e_close: not a window id: %s\n", Argv[1]);
    return 2;
  }
  xcb_connection_t *X = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(X)) {
    std::fprintf(stderr, "e2e_close: cannot open the display\n");
    return 1;
  }
  xcb_client_message_event_t E{};
  E.response_type = XCB_CLIENT_MESSAGE;
  E.format = 32;
  E.window = static_cast<xcb_window_t>(Id);
  E.type = Atom(X, "WM_PROTOCOLS");
  E.data.data32[0] = Atom(X, "WM_DELETE_WINDOW");
  E.data.data32[1] = XCB_CURRENT_TIME;
  // Checked, so that the server has taken the message before the connection ends.
  xcb_generic_error_t *Error =
      xcb_request_check(X, xcb_send_event_checked(X, 0, E.window, XCB_EVENT_MASK_NO_EVENT,
                                                  reinterpret_cast<const char *>(&E)));
  if (Error)
    std::fprintf(stderr, "e2e_close: X error %d for window %s\n", Error->error_code, Argv[1]);
  const int Failed = Error != nullptr;
  std::free(Error);
  xcb_disconnect(X);
  return Failed;
}
