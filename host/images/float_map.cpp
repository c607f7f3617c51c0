/*
 * Reads float maps, a short text header followed by rows of three floats a pixel, and turns their
 * rows upside down. Each entry point first puts the file through the same header check, which ties
 * its size to its sides, so the offsets and spans computed afterwards rely on that check. One
 * reader loads the pixels in a single read and can flip them in memory, the other reads slices on
 * several threads, and the last function swaps rows within a view of the file itself.
 */
#include "host/images/float_map.h"

#include "host/images/image.h"
#include "host/system/bands.h"
#include "host/system/failure.h"
#include "host/system/text.h"

#include <algorithm>
#include <exception>
#include <thread>

namespace StandIn {
namespace {

constexpr std::size_t kMaxHeaderSize = 64;
constexpr std::size_t kBandSize = 1 << 20;
constexpr std::size_t kPageSize = 1 << 12;

struct Header {
    // The header exactly as it stands in the file; its length is the offset of the first row.
    std::string text;
    int width;
    int height;

    std::size_t GetRowSize() const { return width * sizeof(Radiance); }
};

// The size must match to the byte, so a cut file and one with trailing bytes are both refused. For
// "PF", "4 2" and "-1.0", each ended by a newline, the header takes 12 bytes and the two rows 2 *
// 48, so the file must have 108.
Header ReadHeader(const File& file) {
    const std::string start = file.ReadStart(kMaxHeaderSize);
    std::string_view rest = start;
    const std::string_view kind = TakeUntil(rest, '\n');
    // A side that does not parse becomes 0, which isSide refuses below.
    const int width = ParseNumber<int>(TakeUntil(rest, ' ')).value_or(0);
    const int height = ParseNumber<int>(TakeUntil(rest, '\n')).value_or(0);
    const bool isLittleEndian = ParseNumber<double>(TakeUntil(rest, '\n')) == -1.0;

    const Header header{start.substr(0, start.size() - rest.size()), width, height};
    // Sides that no image has would make the size of its rows overflow.
    const auto isSide = [](int side) { return side > 0 && side <= ImageFormat::kMaxSide; };
    if (kind != "PF" || !isSide(width) || !isSide(height) || !isLittleEndian ||
        file.GetSize() != header.text.size() + header.GetRowSize() * height) {
        throw Failure{"the merged radiance is damaged; check the temporary folder's disk"};
    }
    return header;
}

// Swaps the outermost two rows, then narrows the span by both until at most one row is left. Of
// five rows, 0 trades with 4 and 1 with 3, while row 2 stays.
void FlipRows(std::span<char> rows, std::size_t rowSize) {
    std::vector<char> spare(rowSize);
    for (; rows.size() > rowSize; rows = rows.subspan(rowSize, rows.size() - 2 * rowSize)) {
        std::ranges::copy(rows.first(rowSize), spare.begin());
        std::ranges::copy(rows.last(rowSize), rows.begin());
        std::ranges::copy(spare, rows.last(rowSize).begin());
    }
}

}  // namespace

FloatMap ReadFloatMap(const std::wstring& path, RowOrder order) {
    const File file{path, File::Mode::Read};
    const Header header = ReadHeader(file);

    FloatMap map{header.width, header.height, {}};
    map.pixels.resize(static_cast<std::size_t>(map.width) * map.height);
    const std::span bytes{reinterpret_cast<char*>(map.pixels.data()), header.GetRowSize() * map.height};
    file.Read(header.text.size(), bytes);
    if (order == RowOrder::BottomUp) FlipRows(bytes, header.GetRowSize());
    return map;
}

// Keeps the rows in the file's order. The buffer starts out unset, since the reads below cover all
// of it.
RadianceSamplesBuffer ReadRadianceSamples(const std::wstring& path) {
    const Header header = ReadHeader(File{path, File::Mode::Read});
    const std::size_t sampleCount = static_cast<std::size_t>(header.width) * header.height * 3;
    RadianceSamplesBuffer buffer{header.width, header.height, std::make_unique_for_overwrite<float[]>(sampleCount)};
    const std::span bytes{reinterpret_cast<char*>(buffer.samples.get()), sampleCount * sizeof(float)};

    // One thread for each full band of bytes, but at least one and no more than the cores; the
    // inner max covers a core count reported as 0.
    const std::size_t threadCount =
        std::clamp<std::size_t>(bytes.size() / kBandSize, 1, std::max(1u, std::thread::hardware_concurrency()));
    // Rounded up so that the shares cover every byte: 10485761 bytes on 4 threads give shares of
    // 2621441, and the last thread reads the remaining 2621438.
    const std::size_t share = (bytes.size() + threadCount - 1) / threadCount;
    // An exception that left a thread's function would end the process, so each thread keeps its
    // own in its own slot, which needs no lock.
    std::vector<std::exception_ptr> failures(threadCount);
    {
        // The threads are joined where this vector's scope ends, so the failures are complete
        // before they are looked at.
        std::vector<std::jthread> threads;
        for (std::size_t t = 0; t < threadCount; ++t) {
            threads.emplace_back([&, t] {
                try {
                    const std::size_t first = std::min(bytes.size(), t * share);
                    const std::span part = bytes.subspan(first, std::min(share, bytes.size() - first));
                    // The system reads into memory that is already there several times as fast as into memory that
                    // it must first give.
                    for (std::size_t i = 0; i < part.size(); i += kPageSize)
                        part[i] = 0;
                    File{path, File::Mode::Read}.Read(header.text.size() + first, part);
                } catch (...) {
                    failures[t] = std::current_exception();
                }
            });
        }
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
    return buffer;
}

// Works in place, on half the height rounded down: with five rows, y is 0 and 1, paired with 4 and
// 3. No two values of y touch the same row, so bands can run at once without a lock.
void FlipFloatMapRows(const std::wstring& path) {
    const Header header = ReadHeader(File{path, File::Mode::Read});
    const FileView view{path};
    const std::size_t rowSize = header.GetRowSize();
    const std::span rows = view.GetBytes().subspan(header.text.size());
    const auto height = static_cast<std::size_t>(header.height);
    // Each row of the upper half trades places with its mirror in the lower half.
    ForEachBand(height / 2, kBandSize / rowSize + 1, [&](std::size_t first, std::size_t last) {
        // One for each band, as bands that shared it would overwrite each other's saved row.
        std::vector<char> spare(rowSize);
        for (std::size_t y = first; y < last; ++y) {
            const std::span upper = rows.subspan(y * rowSize, rowSize);
            const std::span lower = rows.subspan((height - 1 - y) * rowSize, rowSize);
            std::ranges::copy(upper, spare.begin());
            std::ranges::copy(lower, upper.begin());
            std::ranges::copy(spare, lower.begin());
        }
    });
}

}  // namespace StandIn
