/*
 * Logs missing wiring once per pair and turns type information into readable names. ReportMissing
 * and CheckRequired share one process-wide set of caller and thing, which a process reset empties.
 */
#include "engine/core/Wiring.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace engine {

namespace {
std::set<std::pair<std::string, std::string>>& Reported() {
    static std::set<std::pair<std::string, std::string>> reported;
    return reported;
}
void ForgetReports() { Reported().clear(); }
const ProcessReset kReset("missing wiring reports", &ForgetReports);
}  // namespace

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free; on failure the raw name is
    // returned.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                    &std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

void ReportMissing(const std::string& caller, const std::string& what) {
    if (!Reported().emplace(caller, what).second) return;
    Log::Error(caller, ": missing ", what);
}

bool CheckRequired(const Component& owner, const char* className, std::initializer_list<Required> fields) {
    bool all = true;
    for (const Required& field : fields) {
        if (field.set) continue;
        all = false;
        // The key holds the class, not the object: a second object with the same unset field logs
        // nothing, yet the result is still false.
        if (!Reported().emplace(className, field.name).second) continue;
        Log::Error(className, " on \"", owner.attached() ? owner.name() : std::string(), "\": missing ", field.name);
    }
    return all;
}

}  // namespace engine
