#pragma once
// Mesa keeps a few one-time allocations from context creation and from the first
// draw that it never frees; a bare SDL + GL program shows the same. Code that
// triggers them runs inside this scope so LeakSanitizer skips just those, while
// leak checking stays on for everything else.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define RL_LSAN_SCOPE 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define RL_LSAN_SCOPE 1
#endif
#endif

namespace rl {

struct DriverSetupScope {
#if defined(RL_LSAN_SCOPE)
    __lsan::ScopedDisabler untracked;
#endif
};

} // namespace rl
