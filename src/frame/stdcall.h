#pragma once
// The host's calling convention for commands and exit callbacks. Only the
// 32-bit build has a distinct stdcall; elsewhere the marker is empty.

#if defined(__i386__)
#define VK_STDCALL __attribute__((stdcall))
#else
#define VK_STDCALL
#endif
