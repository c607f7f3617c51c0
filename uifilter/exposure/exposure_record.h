// What the user states about the exposure of one source, and the arithmetic of the dialog that asks for it.
#pragma once

#include "core/locale/system_locale.h"
#include "core/text/str.h"

#include <cstdint>

namespace Project {

/// One source's exposure as the manual exposure dialog holds it.
struct EVRecord {
    /// Seconds.
    double exposureTime = 0;
    /// The f-number itself, as written after "f/".
    double fNumber = 0;
    std::uint32_t iso = 0;
    /// In stops, as the source records count them.
    double ev = 0;
    /// The user has confirmed this source.
    bool set = false;
};

/// The value in stops of the aperture, 2 log2 of the f-number, for the source records. f/1 gives the smallest positive
/// number, since a value of 0 says that the aperture is unknown; an f-number of 0 or less gives 0.
double ApertureValue(double fNumber);

/// The exposure value that the source records give for this time, f-number and ISO. A setting of 0 is left out.
double ExposureValueOf(double exposureTime, double fNumber, double iso);

/// The record of an EV typed by the user: ISO 100 at f/4, with the exposure time that gives that EV back.
EVRecord RecordFromEV(double ev);

/// Reads "1/125", "4.0", "4,0" or "f/8" as the numbers they mean: digits and the first decimal point of each part are
/// taken, the numerator before a '/' and the denominator after it; a second '/' ends the text, and other characters
/// are skipped. Both '.' and the user's separator count as the point. An empty or zero denominator counts as 1; an
/// empty numerator gives 0.
double ParseFraction(const Orvix::CStr& text, char32_t separator = Orvix::GetDecimalSeparator());

/// Up to 13 significant digits without an exponent, trailing zeros left out, with the user's separator.
Orvix::CStr FormatExposureNumber(double value, char32_t separator = Orvix::GetDecimalSeparator());

}  // namespace Project
