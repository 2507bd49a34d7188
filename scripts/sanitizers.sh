# Sourced by the scripts that build or run the sanitized program: the environment under which
# any AddressSanitizer, LeakSanitizer or UndefinedBehaviorSanitizer report ends the process with
# a failure (third-party leaks kept for a process's life suppressed by
# tests/sanitizers/lsan.supp), and the configuration of the sanitized build.
_marvole_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$_marvole_root/tests/sanitizers/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"

# Configures the whole program and its tests in folder $1, instrumented.
marvole_configure_sanitized() {
    # GCC's flow analysis warns of uninitialised values inside the standard library once the
    # sanitizers instrument it; those warnings say nothing of this code.
    local flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
    cmake -S "$_marvole_root" -B "$1" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
        -DCMAKE_CXX_FLAGS="$flags -Wno-maybe-uninitialized" \
        -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
}
