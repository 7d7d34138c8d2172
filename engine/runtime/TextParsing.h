#pragma once
// Number parsing and quoting shared by the command line and the input script.

#include <string>

namespace engine {

/// The whole text is a finite decimal number.
bool ParseFiniteNumber(const std::string& text, double& value);
/// The text in double quotes, for messages.
std::string Quote(const std::string& text);

}  // namespace engine
