// close_window TITLE [SECONDS]: posts a close message to every top-level
// window titled TITLE, as a click on its close box does, waiting up to
// SECONDS (default 10) for one to appear. Exits 0 when it closed one, 1 when
// there was none.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "frame/platform/win32_api.h"

namespace {

struct Search {
  const char* title;
  int closed;
};

BOOL CALLBACK close_if_titled(HWND window, LPARAM param) {
  Search* search = reinterpret_cast<Search*>(param);
  char title[256];
  if (GetWindowTextA(window, title, sizeof title) > 0 && std::strcmp(title, search->title) == 0) {
    PostMessageA(window, WM_CLOSE, 0, 0);
    ++search->closed;
  }
  return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: close_window TITLE [SECONDS]\n");
    return 2;
  }
  const int seconds = argc > 2 ? std::atoi(argv[2]) : 10;
  Search search{argv[1], 0};
  for (int waited = 0; search.closed == 0 && waited <= seconds * 10; ++waited) {
    EnumWindows(close_if_titled, reinterpret_cast<LPARAM>(&search));
    if (search.closed == 0) Sleep(100);
  }
  if (search.closed == 0) {
    std::fprintf(stderr, "close_window: no window titled \"%s\"\n", argv[1]);
    return 1;
  }
  return 0;
}
