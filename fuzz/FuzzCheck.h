#pragma once

#include <cstdio>
#include <cstdlib>

// A fuzz target's own invariant: prints what broke and aborts, which libFuzzer records as a crash
// with the input that caused it (and which fails a corpus replay).
#define FUZZ_CHECK(condition, ...)                                               \
    do {                                                                         \
        if (!(condition)) {                                                      \
            std::fprintf(stderr, "fuzz check failed: %s: ", #condition);         \
            std::fprintf(stderr, __VA_ARGS__);                                   \
            std::fputc('\n', stderr);                                            \
            std::abort();                                                        \
        }                                                                        \
    } while (false)
