#pragma once
// The hand board's lists hold weak handles; taking an entry out removes every handle naming it.

#include <algorithm>
#include <vector>

#include "engine/core/Handle.h"

namespace handlist {

template <class T>
void Remove(std::vector<engine::Handle<T>>& list, const T* value) {
    list.erase(std::remove_if(list.begin(), list.end(), [value](const engine::Handle<T>& h) { return h.Get() == value; }),
               list.end());
}

template <class T>
bool Contains(const std::vector<engine::Handle<T>>& list, const T* value) {
    return std::any_of(list.begin(), list.end(), [value](const engine::Handle<T>& h) { return h.Get() == value; });
}

}  // namespace handlist
