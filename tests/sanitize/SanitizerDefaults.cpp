// Linked into every test program of the sanitized build: the options and
// the leak suppressions travel with the program, so that CTest's runs and
// the case listing at build time behave alike.

extern "C" {

const char* __asan_default_options() {
    return "detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1";
}

const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

const char* __lsan_default_options() { return "suppressions=" KELMARO_LSAN_SUPPRESSIONS; }

// ThreadSanitizer (the THREADS programs, in their own build): every report
// of a run is printed, and any report fails the program at its exit.
const char* __tsan_default_options() { return "second_deadlock_stack=1:exitcode=66:ignore_noninstrumented_modules=1"; }

}  // extern "C"
