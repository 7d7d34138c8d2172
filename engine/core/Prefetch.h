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

}  // namespace engine
