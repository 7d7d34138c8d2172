#pragma once
// Number formats of the HUD counters.

#include <string>

struct CoefficientTransformation {
    /// The K format: the plain number below 1000 (negatives included); from 1000 on thousands
    /// with truncated decimals and "K" (1050 -> "1.05K", 12345 -> "12.3K"); no unit above K.
    static std::string Converter(int number);
    /// Seconds as hours x 10000 + minutes x 100 + seconds, integer division (3725 -> 10205).
    static float FormatSaniye(int saniye);
};
