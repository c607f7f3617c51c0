#pragma once

#include "bench/jpeg/component_blocks.h"
#include "host/images/image.h"

#include <string>
#include <string_view>

namespace StandIn {

/// How a JPEG file is written.
struct JpegSettings {
    /// Sequential files come in one scan, progressive ones first as the blocks' means for all the components, then as
    /// bands of their finer frequencies.
    enum class Scans { Sequential, Progressive };

    /// From 1 to 100: the example quantisation tables scaled as usual. A camera's finest setting is about 95.
    int quality = 95;
    JpegSampling sampling = JpegSampling::Halved;
    Scans scans = Scans::Sequential;
    /// The body of an APP1 segment, such as "Exif\0\0" and a TIFF structure, written after the start of the file;
    /// none when empty.
    std::string_view exif = {};
};

/// The bytes of a JPEG file of an 8-bit grey or RGB picture, with Huffman codes from the example tables. The program
/// reads JPEG and never writes it: this makes the files of cameras for the bench and the tests.
/// Throws Failure for 16-bit pixels, a quality outside 1 to 100, and an APP1 body too long for a segment.
std::string WriteJpeg(const Image& image, const JpegSettings& settings);

}  // namespace StandIn
