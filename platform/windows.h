// The Windows calls, types and constants that Vorrel and its host use, for builds that
// are not on Windows. Windows itself has <windows.h>; this one is ours and only as large
// as the module, the stand-in host and the tests need.
#pragma once

#include <cstdint>

typedef int BOOL;
typedef unsigned int UINT;
typedef uint32_t DWORD;
typedef uint16_t WORD;
// Fixed at 32 bits because long has 64 on many other platforms, which would change the size of
// POINT, RECT and MSG.
typedef int32_t LONG;
// Pointer-sized, like LPARAM, LRESULT and LONG_PTR, so a pointer can travel through a message or a
// window slot without losing its upper half.
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;
typedef intptr_t LONG_PTR;
typedef void* LPVOID;
typedef char* LPSTR;
typedef const char* LPCSTR;
// Left incomplete on purpose of typing: HWND and HINSTANCE are distinct pointer types, so the
// compiler rejects one passed for the other.
struct HWND__;
typedef HWND__* HWND;
struct HINSTANCE__;
typedef HINSTANCE__* HINSTANCE;
typedef HINSTANCE HMODULE;
typedef void* HMENU;

#define WINAPI
#define CALLBACK
#ifndef APIENTRY  // the OpenGL headers define it too
#define APIENTRY
#endif
#define TRUE 1
#define FALSE 0

constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_MOUSEMOVE = 0x0200;

constexpr int VK_LEFT = 0x25;
constexpr int VK_UP = 0x26;
constexpr int VK_RIGHT = 0x27;
constexpr int VK_DOWN = 0x28;

constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOW = 5;
constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;

constexpr DWORD WS_OVERLAPPEDWINDOW = 0x00CF0000;
constexpr DWORD WS_VISIBLE = 0x10000000;
// Negative indexes select a window's built-in slots; from zero up they are byte offsets into the
// cbWndExtra bytes.
constexpr int GWLP_USERDATA = -21;

constexpr DWORD DLL_PROCESS_DETACH = 0;
constexpr DWORD DLL_PROCESS_ATTACH = 1;
constexpr DWORD DLL_THREAD_ATTACH = 2;
constexpr DWORD DLL_THREAD_DETACH = 3;

#define LOWORD(l) ((WORD)(((uintptr_t)(l)) & 0xffff))
// For 0x01E00280 this gives 0x01E0 (480), while LOWORD gives 0x0280 (640).
#define HIWORD(l) ((WORD)((((uintptr_t)(l)) >> 16) & 0xffff))
// Each half is cut to 16 bits first, so a negative low part cannot spill its sign into the high
// one: lo = -1, hi = 2 gives 0x0002FFFF. Reading -1 back takes a cast of LOWORD to a signed 16-bit
// type.
#define MAKELPARAM(lo, hi) ((LPARAM)(DWORD)(((WORD)(lo)) | (((DWORD)(WORD)(hi)) << 16)))

struct POINT {
  LONG x;
  LONG y;
};

struct RECT {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
};

struct MSG {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  DWORD time;
  POINT pt;
};

struct SYSTEMTIME {
  WORD wYear;
  WORD wMonth;
  // Sits between month and day, so a positional initialiser must count it.
  WORD wDayOfWeek;
  WORD wDay;
  WORD wHour;
  WORD wMinute;
  WORD wSecond;
  WORD wMilliseconds;
};

typedef LRESULT (*WNDPROC)(HWND, UINT, WPARAM, LPARAM);

struct WNDCLASSA {
  UINT style;
  WNDPROC lpfnWndProc;
  int cbClsExtra;
  int cbWndExtra;
  HINSTANCE hInstance;
  void* hIcon;
  void* hCursor;
  void* hbrBackground;
  LPCSTR lpszMenuName;
  LPCSTR lpszClassName;
};

// USER32
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
BOOL ShowWindow(HWND hwnd, int command);
LRESULT DefWindowProcA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PeekMessageA(MSG* msg, HWND hwnd, UINT first, UINT last, UINT remove);
// On Windows the result has three cases: 0 for WM_QUIT, -1 for an error, otherwise nonzero; a loop
// testing only for nonzero runs on after an error.
BOOL GetMessageA(MSG* msg, HWND hwnd, UINT first, UINT last);
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessageA(const MSG* msg);
BOOL PostMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
UINT RegisterClassA(const WNDCLASSA* wc);
HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR title, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                     LPVOID param);
BOOL DestroyWindow(HWND hwnd);
BOOL GetWindowRect(HWND hwnd, RECT* rect);
BOOL IsWindowVisible(HWND hwnd);
LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value);
LONG_PTR GetWindowLongPtrA(HWND hwnd, int index);

// KERNEL32
void GetLocalTime(SYSTEMTIME* time);
DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size);

// WINMM
DWORD timeGetTime();
