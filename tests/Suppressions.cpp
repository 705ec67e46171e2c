// What ThreadSanitizer is to pass over in every test program. The libraries below are not built with it, so it cannot
// see how they order their threads.

#if defined(__SANITIZE_THREAD__)
// SDL shares pixel formats between the decoder's threads under a spin lock of its own.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libSDL2-2.0.so";
}
#endif
