#pragma once

#include "host/images/picture_rows.h"

#include <cstdint>
#include <span>
#include <vector>

namespace StandIn {

enum class ByteOrder { BigEndian, LittleEndian };

/// How many bytes a file takes for a row of the picture.
std::size_t GetFileRowSize(const ImageFormat& format);

/// A picture's rows as files store them, each taken from its source when it is asked for: 8-bit levels as they are,
/// 16-bit levels up to 32768 as levels up to 65535 in the file's byte order. One for each thread that writes; borrows
/// the rows.
class FileRowReader {
public:
    FileRowReader(const PictureRows& rows, ByteOrder order);

    /// Rows `first` up to `last`; `bytes` holds GetFileRowSize for each.
    void Read(int first, int last, std::span<std::uint8_t> bytes);

private:
    const PictureRows& fRows;
    ByteOrder fOrder;
    /// One row of 16-bit samples, before it is stored.
    std::vector<std::uint16_t> fSamples;
};

}  // namespace StandIn
