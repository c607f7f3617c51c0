#pragma once

#include "host/images/image.h"

#include <memory>
#include <optional>
#include <string>

namespace StandIn {

/// How a photograph was taken. What is unknown is 0 or empty.
struct ExposureData {
    double seconds = 0;
    double fNumber = 0;
    double iso = 0;
    std::string camera{};
    /// A time that the file states but that is none, 0 or less, and that leaves `seconds` unknown.
    std::optional<double> senselessSeconds{};

    friend bool operator==(const ExposureData&, const ExposureData&) = default;
};

/// The exposure value that the settings give, in stops: a doubled time is one more, and so are a doubled ISO and an
/// f-number smaller by a factor of the square root of 2. An unknown f-number or ISO counts as f/1 or ISO 1.
double GetStops(const ExposureData& data);

/// One photograph of a bracket. Copies share the pixels.
struct Exposure {
    /// A file name in UTF-8, with or without the folders of a Windows path.
    std::string name;
    ExposureData data;
    std::shared_ptr<Image> image;
};

}  // namespace StandIn
