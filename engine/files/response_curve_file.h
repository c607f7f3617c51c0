#pragma once

#include "core/files/file.h"

#include <optional>
#include <string>
#include <vector>

namespace Project {

/// What a response-curve file holds: a line with its version, one that names the camera, "3 Y coefficients", and then
/// a line for each coefficient, lowest power first.
struct ResponseCurveFile {
    std::string cameraID;
    /// Empty when that part of the file is damaged.
    std::vector<float> coefficients;
};

// Both throw CSystemError.

/// None when the file has another version, or is no such file at all.
std::optional<ResponseCurveFile> ReadResponseCurveFile(const Orvix::CFile& file);
/// Creates the file, or replaces what it holds.
void WriteResponseCurveFile(const Orvix::CFile& file, const ResponseCurveFile& contents);

}  // namespace Project
