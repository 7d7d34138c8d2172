/*
 * Collects reset functions in one list, then runs or names them sorted by stage. Register appends,
 * while ResetAll and Names share InRunOrder and so agree on the order.
 */
#include "engine/core/ProcessState.h"

#include <algorithm>

#include "engine/core/Layers.h"
#include "engine/input/Input.h"

namespace engine {

namespace {
struct Entry {
    std::string name;
    ProcessState::ResetFunction reset;
    ResetStage stage;
};
// Built on first use, so a registration from another file's static initialiser finds it ready.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}
// The pointers aim into Entries(), so a reset must not call Register, which could move them.
// Registering Game A, Engine B, Engine C gives B, C, A.
std::vector<const Entry*> InRunOrder() {
    std::vector<const Entry*> order;
    for (const Entry& entry : Entries()) order.push_back(&entry);
    std::stable_sort(order.begin(), order.end(),
                     [](const Entry* a, const Entry* b) { return int(a->stage) < int(b->stage); });
    return order;
}

// Input sits below this library, so its reset is registered here.
const ProcessReset kInput("input", &Input::Reset);
const ProcessReset kLayers("layers", &Layers::Reset);
}  // namespace

void ProcessState::Register(const std::string& name, ResetFunction reset, ResetStage stage) {
    Entries().push_back({name, reset, stage});
}

void ProcessState::ResetAll() {
    for (const Entry* entry : InRunOrder()) entry->reset();
}

std::vector<std::string> ProcessState::Names() {
    std::vector<std::string> names;
    for (const Entry* entry : InRunOrder()) names.push_back(entry->name);
    return names;
}

}  // namespace engine
