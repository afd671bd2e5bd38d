// The module's entry routine: success for every notification, nothing else.
// The module state is a static object the runtime builds before this runs.
#include "frame/platform/win32_api.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
