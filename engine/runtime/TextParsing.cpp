/*
 * Reads numbers strictly and makes arbitrary text fit for messages. Quote wraps Printable, which
 * asks Utf8Length whether a high byte starts a sequence to copy whole or is to be escaped alone.
 */
#include "engine/runtime/TextParsing.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {

// Length of the valid UTF-8 sequence starting at `at` (0 when there is none).
size_t Utf8Length(const std::string& text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
    // A sequence cut off by the end of the text counts as none.
    if (length == 0 || at + length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i)
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
    if (lead == 0xE0 && byte(at + 1) < 0xA0) return 0;  // overlong
    if (lead == 0xED && byte(at + 1) >= 0xA0) return 0;  // surrogates
    if (lead == 0xF0 && byte(at + 1) < 0x90) return 0;  // overlong
    if (lead == 0xF4 && byte(at + 1) >= 0x90) return 0;  // above U+10FFFF
    return length;
}

}  // namespace

// The parse must use up all the text: "12x" stops at the x and fails, and "1e999" overflows to
// infinity and fails. `value` is overwritten even then, so use it only after true.
bool ParseFiniteNumber(const std::string& text, double& value) {
    if (text.empty()) return false;
    char* stop = nullptr;
    value = std::strtod(text.c_str(), &stop);
    return stop == text.c_str() + text.size() && std::isfinite(value);
}

std::string Printable(const std::string& text, size_t limit) {
    std::string out;
    size_t shown = 0;
    for (size_t at = 0; at < text.size();) {
        // Tested before each character, so text of exactly `limit` stays whole: with 3, "abc" is
        // unchanged and "abcd" gives "abc...". An escape or a multi-byte character counts as one.
        if (shown == limit) return out + "...";
        const unsigned char c = static_cast<unsigned char>(text[at]);
        if (c >= 0x20 && c < 0x7F) {
            out += char(c);
            ++at;
        } else if (const size_t length = c >= 0x80 ? Utf8Length(text, at) : 0) {
            out.append(text, at, length);
            at += length;
        } else {
            // Room for the backslash, the x, two hex digits and the closing zero: a newline
            // becomes \x0A.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
            ++at;
        }
        ++shown;
    }
    return out;
}

std::string Quote(const std::string& text) { return "\"" + Printable(text) + "\""; }

}  // namespace engine
