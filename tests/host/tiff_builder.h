#pragma once

#include "host/images/exposure.h"

#include <cstdint>
#include <string>
#include <vector>

namespace StandIn {

inline constexpr int kTag_Model = 0x0110;
inline constexpr int kTag_ExposureTime = 0x829A;
inline constexpr int kTag_FNumber = 0x829D;
inline constexpr int kTag_ExifDirectory = 0x8769;
inline constexpr int kTag_Iso = 0x8827;

/// Writes the bytes of a TIFF file, sound or not. A field is made as the bytes of its directory entry.
class TiffBuilder {
public:
    enum class Order { LittleEndian, BigEndian };
    enum class Type { Byte = 1, Text = 2, Short = 3, Long = 4, Rational = 5, SignedRational = 10 };
    enum class Photometric { Gray = 1, Rgb = 2, Cmyk = 5 };

    explicit TiffBuilder(Order order = Order::LittleEndian);

    std::uint32_t GetSize() const { return static_cast<std::uint32_t>(fBytes.size()); }
    std::string Encode(std::uint32_t number, int byteCount) const;

    std::string Field(int tag, Type type, std::uint32_t count, std::string value);
    std::string Text(int tag, const std::string& text);
    std::string Shorts(int tag, const std::vector<int>& numbers);
    std::string Long(int tag, std::uint32_t number);
    std::string Rational(int tag, std::uint32_t numerator, std::uint32_t denominator);

    /// Adds uncompressed, interleaved pixels, and answers the fields that describe them.
    std::vector<std::string> AddPixels(int width, int height, Photometric photometric, const std::vector<int>& bits,
                                       const std::string& samples);
    /// Adds bytes that a field points to, and answers their offset.
    std::uint32_t Add(const std::string& bytes);
    /// Answers its offset.
    std::uint32_t AddDirectory(const std::vector<std::string>& fields);
    /// Adds the file's first directory.
    std::string Finish(const std::vector<std::string>& fields);

private:
    Order fOrder;
    std::string fBytes;
};

/// An 8-bit exposure as a TIFF file, with its time and ISO in EXIF unless they are 0.
std::string EncodeTiff(const Exposure& exposure);

}  // namespace StandIn
