#include "core/host_interface/display.h"
#include "host/suites/serve.h"
#include "host/suites/suites.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace StandIn {
namespace {

using Lumetra::ImageMode;

/// The levels of one row of a plane as a display's bytes, into every fourth byte of `pixels`. 16-bit levels run to
/// 32768.
template <class Level>
void ConvertRow(const void* plane, std::size_t offset, int width, std::uint8_t* pixels) {
    const Level* const levels = static_cast<const Level*>(plane) + offset;
    for (int x = 0; x < width; ++x) {
        if constexpr (sizeof(Level) == 1) {
            pixels[4 * x] = levels[x];
        } else {
            pixels[4 * x] = static_cast<std::uint8_t>(
                RescaleLevel(levels[x], GetWhiteLevel(Depth::Bits16), GetWhiteLevel(Depth::Bits8)));
        }
    }
}

Lumetra::Result Display(const Lumetra::PixelRecord* pixels, const Lumetra::Rect32* area, Lumetra::Point32 destination,
                        HDC dc) {
    return Serve("display", [&](SuiteState&) {
        const Lumetra::PixelRecord& record = Require(pixels);
        const Lumetra::Rect32& shown = Require(area);
        if (record.version != Lumetra::PixelRecord::kBaseVersion || !dc) throw Refusal{};
        const bool isGrey = record.mode == ImageMode::Gray8 || record.mode == ImageMode::Gray16;
        const bool isRgb = record.mode == ImageMode::Rgb8 || record.mode == ImageMode::Rgb16;
        const int bytesPerSample = record.bitsPerSample / 8;
        const bool isDeep = record.mode == ImageMode::Gray16 || record.mode == ImageMode::Rgb16;
        if (!(isGrey || isRgb) || record.bitsPerSample != (isDeep ? 16 : 8)) throw Refusal{};
        if (record.rowBytes < 0 || record.rowBytes % bytesPerSample != 0) throw Refusal{};
        const Lumetra::Rect32& bounds = record.bounds;
        if (shown.left < bounds.left || shown.top < bounds.top || shown.right > bounds.right ||
            shown.bottom > bounds.bottom || shown.left >= shown.right || shown.top >= shown.bottom)
            throw Refusal{};
        const int channelCount = isGrey ? 1 : 3;
        for (int channel = 0; channel < channelCount; ++channel) {
            if (!record.planes[channel]) throw Refusal{};
        }

        const int width = shown.right - shown.left;
        const int height = shown.bottom - shown.top;
        // Four bytes a pixel, as the display keeps them, so that the system need not convert them. Kept for the
        // next call, which shows the next tile of the same picture.
        thread_local std::vector<std::uint8_t> bits;
        bits.resize(static_cast<std::size_t>(width) * height * 4);
        const std::size_t rowStep = record.rowBytes / bytesPerSample;
        for (int y = 0; y < height; ++y) {
            std::uint8_t* const row = bits.data() + static_cast<std::size_t>(y) * width * 4;
            const std::size_t rowStart = static_cast<std::size_t>(y + shown.top - bounds.top) * rowStep;
            const std::size_t offset = rowStart + (shown.left - bounds.left);
            for (int channel = 0; channel < 3; ++channel) {
                const void* plane = record.planes[isGrey ? 0 : channel];
                // A device-independent bitmap keeps blue first.
                std::uint8_t* const bytes = row + 2 - channel;
                if (isDeep) {
                    ConvertRow<std::uint16_t>(plane, offset, width, bytes);
                } else {
                    ConvertRow<std::uint8_t>(plane, offset, width, bytes);
                }
            }
        }

        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        // From the top row down.
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        if (::SetDIBitsToDevice(dc, destination.horizontal, destination.vertical, width, height, 0, 0, 0, height,
                                bits.data(), &info, DIB_RGB_COLORS) == 0)
            throw Refusal{Lumetra::kResult_Failed};
    });
}

}  // namespace

constinit const Lumetra::DisplayProc kDisplayProc = Display;

}  // namespace StandIn
