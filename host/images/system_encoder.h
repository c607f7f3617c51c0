#pragma once

#include "core/platform/win32.h"
#include "host/system/failure.h"

#include <wincodec.h>

#include <cstdint>
#include <span>
#include <string>

namespace StandIn {

/// One frame for the system's imaging component to write. The program writes its results itself; this makes the files
/// that cameras and other programs write, JPEG among them, for the bench and the tests to read.
struct SystemFrame {
    const GUID& container;
    /// One of the system's pixel formats; the encoder must take it as it is.
    const GUID& pixelFormat;
    int width = 0;
    int height = 0;
    /// Rows of `stride` bytes, top first, in the pixel format's order of samples.
    std::span<const std::uint8_t> pixels;
    std::size_t stride = 0;
    /// For an indexed pixel format.
    std::span<const WICColor> palette = {};
};

/// The file's bytes. Throws Failure when the system cannot write the frame as it is.
std::string EncodeWithSystem(const SystemFrame& frame);

}  // namespace StandIn
