/*
 * Turns counters into short display text, and seconds into a number whose decimal digits read as
 * hours, minutes and seconds.
 */
#include "flow/CoefficientTransformation.h"

std::string CoefficientTransformation::Converter(int number) {
    if (number < 1000) return std::to_string(number);
    const int thousands = number / 1000;
    const int rest = number % 1000;
    const std::string head = std::to_string(thousands);
    if (number < 10000) {
        if (rest >= 100) return head + "." + std::to_string(rest / 10) + "K";
        // The remainder gives one digit here, so the zero holds the tenths place: 1050 leaves 50
        // and then 5, hence 1.05K.
        return head + ".0" + std::to_string(rest / 10) + "K";
    }
    if (rest >= 100) return head + "." + std::to_string(rest / 100) + "K";
    return head + ".0K";
}

float CoefficientTransformation::FormatSaniye(int saniye) {
    const int hours = saniye / 3600;
    const int minutes = (saniye % 3600) / 60;
    const int seconds = saniye % 60;
    return float(hours * 10000 + minutes * 100 + seconds);
}
