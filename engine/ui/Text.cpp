#include "engine/ui/Text.h"

#include <algorithm>

namespace engine {

namespace {
Text::Measure& MeasureFunction() {
    static Text::Measure measure;
    return measure;
}
}  // namespace

void Text::SetMeasure(Measure measure) { MeasureFunction() = std::move(measure); }

glm::vec2 Text::preferredSize() const {
    if (const Measure& measure = MeasureFunction()) return measure(text, fontSize, bold);
    // Without a font: DejaVu Sans averages about 0.6 em per character and 1.17 em per line.
    size_t longest = 0, current = 0, lines = 1;
    for (const char c : text) {
        if (c == '\n') {
            ++lines;
            current = 0;
            continue;
        }
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++current;  // count UTF-8 lead bytes
        longest = std::max(longest, current);
    }
    return {float(longest) * fontSize * 0.6f, float(lines) * fontSize * 1.17f};
}

}  // namespace engine
