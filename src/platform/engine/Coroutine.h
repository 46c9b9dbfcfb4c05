#pragma once
// The coroutine library types routines are built on, under one name.
//
// Standard libraries that predate C++20's <coroutine> (libc++ 13, the one the
// browser toolchain ships) keep the same types in <experimental/coroutine>,
// where the compiler also looks for them.
#if __has_include(<coroutine>)
#include <coroutine>
namespace rl::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
} // namespace rl::coro
#else
#include <experimental/coroutine>
namespace rl::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
} // namespace rl::coro
#endif
