#pragma once

// Coroutine support for standard libraries that still keep it under std::experimental (libc++ 13). The
// compiler then warns at every coroutine that it found the traits there; that warning says nothing here.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
