#pragma once

#include "host/images/picture.h"

#include <cstdint>
#include <span>

namespace StandIn {

enum class ByteOrder { BigEndian, LittleEndian };

/// How many bytes a file takes for a row of the picture.
std::size_t GetFileRowSize(const ImageFormat& format);

/// Row `y` of the picture as files store it: 8-bit levels as they are, 16-bit levels up to 32768 as levels up to 65535
/// in `order`. `bytes` holds GetFileRowSize.
void GetFileRow(const Picture& picture, int y, ByteOrder order, std::span<std::uint8_t> bytes);

}  // namespace StandIn
