#pragma once

#include <cstdint>

namespace StandIn {

/// The fields of a TIFF directory that the host reads or writes.
enum class TiffTag : std::uint16_t {
    SubfileType = 254,
    Width = 256,
    Height = 257,
    BitsPerSample = 258,
    Compression = 259,
    Photometric = 262,
    StripOffsets = 273,
    SamplesPerPixel = 277,
    RowsPerStrip = 278,
    StripByteCounts = 279,
    XResolution = 282,
    YResolution = 283,
    PlanarConfiguration = 284,
    ResolutionUnit = 296,
    Predictor = 317,
    TileWidth = 322,
    TileLength = 323,
    TileOffsets = 324,
    TileByteCounts = 325,
    SubDirectories = 330,
    SampleFormat = 339,
    DngVersion = 50706,
    // Of a camera's EXIF data.
    Model = 0x0110,
    ExposureTime = 0x829A,
    FNumber = 0x829D,
    ExifDirectory = 0x8769,
    Iso = 0x8827,
    ShutterSpeedValue = 0x9201,
};

/// The kinds of value that a field of a TIFF directory holds, by their codes.
enum class TiffType : std::uint16_t {
    Byte = 1,
    Text = 2,
    Short = 3,
    Long = 4,
    Rational = 5,
    SignedRational = 10,
    Directory = 13,
};

}  // namespace StandIn
