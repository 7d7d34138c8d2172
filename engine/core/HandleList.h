#pragma once
// Lists of weak handles: taking an object out removes every handle that names it, and a look-up
// asks whether any handle names it. Handles to destroyed objects name nothing and are left alone.

#include <algorithm>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

/// Removes every handle in `list` that names `value`.
template <class T>
void EraseHandle(std::vector<Handle<T>>& list, const T* value) {
    std::erase_if(list, [value](const Handle<T>& entry) { return entry.Get() == value; });
}

/// Whether a handle in `list` names `value`.
template <class T>
bool ContainsHandle(const std::vector<Handle<T>>& list, const T* value) {
    return std::any_of(list.begin(), list.end(), [value](const Handle<T>& entry) { return entry.Get() == value; });
}

}  // namespace engine
