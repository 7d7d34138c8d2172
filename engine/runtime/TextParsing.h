#pragma once
// Number parsing and quoting shared by the command line and the input script.

#include <cstddef>
#include <string>

namespace engine {

/// The whole text is a finite decimal number.
bool ParseFiniteNumber(const std::string& text, double& value);
/// Text fit for a one-line message: control bytes and bytes that are not UTF-8 as \xNN, and at
/// most `limit` characters, the rest shown as "...".
std::string Printable(const std::string& text, size_t limit = 60);
/// Paths in messages are shown up to the longest a path can be.
constexpr size_t kPathLimit = 4096;
/// Printable(text) in double quotes, for messages.
std::string Quote(const std::string& text);

}  // namespace engine
