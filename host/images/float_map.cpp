#include "host/images/float_map.h"

#include "host/system/failure.h"
#include "host/system/text.h"

#include <algorithm>

namespace StandIn {
namespace {

constexpr std::size_t kMaxHeaderSize = 64;
constexpr std::size_t kBandSize = 1 << 20;

struct Header {
    std::string text;
    int width;
    int height;

    std::size_t GetRowSize() const { return width * sizeof(Radiance); }
};

Header ReadHeader(const File& file) {
    const std::string start = file.ReadStart(kMaxHeaderSize);
    std::string_view rest = start;
    const std::string_view kind = TakeUntil(rest, '\n');
    const int width = ParseNumber<int>(TakeUntil(rest, ' ')).value_or(0);
    const int height = ParseNumber<int>(TakeUntil(rest, '\n')).value_or(0);
    const bool isLittleEndian = ParseNumber<double>(TakeUntil(rest, '\n')) == -1.0;

    const Header header{start.substr(0, start.size() - rest.size()), width, height};
    if (kind != "PF" || width <= 0 || height <= 0 || !isLittleEndian ||
        file.GetSize() != header.text.size() + header.GetRowSize() * height) {
        throw Failure{"the merged radiance is damaged; check the temporary folder's disk"};
    }
    return header;
}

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

void CopyFloatMapFlipped(const std::wstring& path, File& destination) {
    const File file{path, File::Mode::Read};
    const Header header = ReadHeader(file);
    destination.Append(header.text);

    const std::size_t rowSize = header.GetRowSize();
    const std::size_t rowsPerBand = kBandSize / rowSize + 1;
    std::string band;
    for (std::size_t bottom = header.height; bottom > 0;) {
        const std::size_t top = bottom - std::min(bottom, rowsPerBand);
        band.resize((bottom - top) * rowSize);
        file.Read(header.text.size() + top * rowSize, band);
        FlipRows(band, rowSize);
        destination.Append(band);
        bottom = top;
    }
}

}  // namespace StandIn
