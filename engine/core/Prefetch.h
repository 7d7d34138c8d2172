#pragma once
// Cache hints for passes over many heap objects: asking for an object a few steps before it is
// used hides the wait for memory. A hint only, it changes no result.

namespace engine {

/// Asks for the first two cache lines of the object at `address` (vtable, engine flags and the
/// first fields).
inline void PrefetchObject(const void* address) {
    __builtin_prefetch(address);
    __builtin_prefetch(static_cast<const char*>(address) + 64);
}

/// Asks for the first four cache lines of the object at `address`: for passes that call into
/// objects whose own fields sit past the base class's.
inline void PrefetchWide(const void* address) {
    const char* at = static_cast<const char*>(address);
    __builtin_prefetch(at);
    __builtin_prefetch(at + 64);
    __builtin_prefetch(at + 128);
    __builtin_prefetch(at + 192);
}

}  // namespace engine
