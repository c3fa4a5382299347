// The address sanitizer's settings for every test program, whoever starts it.

// The graphics driver is a library loaded at run time with thread-local storage of its own. Following that
// storage, the leak check at exit now and then reads a range that is no longer mapped and dies instead of
// reporting, so it keeps to the storage that it can see for itself.
extern "C" const char* __asan_default_options() {  // NOLINT(readability-identifier-naming)
    return "intercept_tls_get_addr=0";
}
