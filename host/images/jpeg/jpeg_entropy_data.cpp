#include "host/images/jpeg/jpeg_entropy_data.h"

#include "host/images/jpeg/jpeg_segments.h"
#include "host/system/failure.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <optional>
#include <vector>

namespace StandIn {
namespace {

constexpr std::uint8_t kMarkerPrefix = 0xFF;
constexpr std::uint8_t kStuffedZero = 0x00;
constexpr std::uint8_t kHuffmanTablesMarker = 0xC4;
constexpr std::uint8_t kRestartIntervalMarker = 0xDD;
constexpr std::uint8_t kFirstRestart = 0xD0;
constexpr int kRestartMarkerCount = 8;
/// The frames coded with Huffman codes: baseline, extended and progressive.
constexpr std::uint8_t kBaselineFrame = 0xC0;
constexpr std::uint8_t kExtendedFrame = 0xC1;
constexpr std::uint8_t kProgressiveFrame = 0xC2;

constexpr int kBlockSide = 8;
constexpr int kLastCoefficient = 63;
constexpr int kMaxCodeLength = 16;
constexpr int kLengthCounts = 16;
constexpr int kTablesOfAKind = 4;
constexpr int kMaxSamplingFactor = 4;
constexpr int kMaxScanComponents = 4;
/// Codes of up to this many bits are found in one look.
constexpr int kLookupBits = 9;
/// A run of zeros and no coefficient: sixteen zeros, or the end of the block's coefficients.
constexpr std::uint8_t kSixteenZeros = 0xF0;
constexpr int kRunShift = 4;
constexpr std::uint8_t kSizeMask = 0x0F;

[[noreturn]] void ThrowDamaged() {
    throw Failure{
        "it is damaged: its compressed pixels do not hold the picture that its headers promise; take the "
        "file again from the camera or its copy"};
}

/// The bytes of one segment; throws where one is asked beyond its end.
class SegmentBytes {
public:
    SegmentBytes(const HeaderBytes& bytes, const JpegSegment& segment) : fBytes(bytes), fSegment(segment) {}

    std::uint64_t GetSize() const { return fSegment.dataSize; }
    std::uint8_t Get(std::uint64_t at) const {
        if (at >= fSegment.dataSize) ThrowDamaged();
        return fBytes.GetNumber<std::uint8_t>(fSegment.dataOffset + at);
    }
    std::uint16_t Get16(std::uint64_t at) const {
        return static_cast<std::uint16_t>(Get(at) << CHAR_BIT | Get(at + 1));
    }
    /// Throws unless the segment holds them all.
    std::string GetRange(std::uint64_t at, std::size_t size) const {
        if (at > fSegment.dataSize || size > fSegment.dataSize - at) ThrowDamaged();
        return fBytes.GetWhole(fSegment.dataOffset + at, size);
    }

private:
    const HeaderBytes& fBytes;
    const JpegSegment& fSegment;
};

/// The bits of a scan's coded data, the first after its header, as the bytes hold them: a prefix byte stands for
/// itself where a 0 follows it, and ends the data otherwise, as it begins a marker.
class ScanBits {
public:
    ScanBits(std::string_view file, std::size_t offset) : fFile(file), fNext(offset) {}

    /// The next `count` bits, up to 16, without taking them.
    std::uint32_t Peek(int count) {
        if (count == 0) return 0;
        if (fCount < count) Fill();
        return static_cast<std::uint32_t>(fBuffer >> (fCount - count)) & ((1U << count) - 1);
    }
    /// Throws where they go past the end of the data.
    void Skip(int count) {
        if (fCount < count) Fill();
        fCount -= count;
        if (fCount < fPadding) ThrowDamaged();
    }
    std::uint32_t Take(int count) {
        const std::uint32_t bits = Peek(count);
        Skip(count);
        return bits;
    }

    /// Leaves the data and answers where the marker that ends it starts, or the file's size. Throws where more bytes
    /// than a stray one lie between the last of the data's bits that were taken and that marker: the data was
    /// damaged, and so decoded into too few blocks. Fill bytes before the marker are no such bytes.
    std::size_t FindMarker() {
        constexpr std::size_t kMaxStrayBytes = 1;
        std::size_t stray = static_cast<std::size_t>(fCount - fPadding) / CHAR_BIT;
        fCount = 0;
        fPadding = 0;
        fIsAtMarker = false;
        std::size_t at = fFile.size();
        while (fNext < fFile.size()) {
            if (GetByte(fNext) == kMarkerPrefix && fNext + 1 < fFile.size()) {
                const std::uint8_t next = GetByte(fNext + 1);
                if (next != kStuffedZero && next != kMarkerPrefix) {
                    at = fNext;
                    break;
                }
                stray += next == kStuffedZero ? 1 : 0;
                fNext += next == kStuffedZero ? 2 : 1;
            } else {
                ++stray;
                ++fNext;
            }
        }
        if (stray > kMaxStrayBytes) ThrowDamaged();
        return at;
    }
    /// The marker that starts at `offset`, or 0 past the file's end.
    std::uint8_t GetMarker(std::size_t offset) const { return offset + 1 < fFile.size() ? GetByte(offset + 1) : 0; }
    /// Goes on with the data after a marker that starts at `offset`.
    void ContinueAfterMarker(std::size_t offset) { fNext = offset + 2; }

private:
    std::uint8_t GetByte(std::size_t at) const { return static_cast<std::uint8_t>(fFile[at]); }

    void Fill() {
        constexpr int kMaxBefore = 56;
        while (fCount <= kMaxBefore) {
            std::uint8_t byte = 0;
            if (!fIsAtMarker && fNext < fFile.size() && GetByte(fNext) != kMarkerPrefix) {
                byte = GetByte(fNext++);
            } else if (!fIsAtMarker && fNext + 1 < fFile.size() && GetByte(fNext + 1) == kStuffedZero) {
                byte = kMarkerPrefix;
                fNext += 2;
            } else {
                // Zeros past the end, which the data may not use.
                fIsAtMarker = true;
                fPadding += CHAR_BIT;
            }
            fBuffer = fBuffer << CHAR_BIT | byte;
            fCount += CHAR_BIT;
        }
    }

    std::string_view fFile;
    std::size_t fNext;
    /// The lowest fCount bits, the first of them highest.
    std::uint64_t fBuffer = 0;
    int fCount = 0;
    /// Of the bits in the buffer, the lowest that lie past the end of the data.
    int fPadding = 0;
    bool fIsAtMarker = false;
};

/// A table of Huffman codes, as a DHT segment defines it.
class HuffmanTable {
public:
    /// `counts` of codes of each length, and their symbols; throws where the codes do not fit their lengths.
    HuffmanTable(std::string_view counts, std::string_view symbols) : fSymbols(symbols.begin(), symbols.end()) {
        std::uint32_t code = 0;
        std::size_t symbol = 0;
        fMaxCode.fill(-1);
        for (int length = 1; length <= kMaxCodeLength; ++length) {
            const auto count = static_cast<std::uint8_t>(counts[static_cast<std::size_t>(length - 1)]);
            fOffsets[length] = static_cast<int>(symbol) - static_cast<int>(code);
            for (int i = 0; i < count; ++i, ++code, ++symbol) {
                if (code >= 1U << length) ThrowDamaged();
                if (length <= kLookupBits) {
                    const int shift = kLookupBits - length;
                    for (std::uint32_t rest = 0; rest < 1U << shift; ++rest)
                        fLookup[code << shift | rest] = {static_cast<std::uint8_t>(length), fSymbols[symbol]};
                }
            }
            if (count > 0) fMaxCode[length] = static_cast<std::int32_t>(code) - 1;
            code <<= 1;
        }
    }

    std::uint8_t Decode(ScanBits& bits) const {
        const Entry entry = fLookup[bits.Peek(kLookupBits)];
        if (entry.length != 0) {
            bits.Skip(entry.length);
            return entry.symbol;
        }
        const std::uint32_t longest = bits.Peek(kMaxCodeLength);
        for (int length = kLookupBits + 1; length <= kMaxCodeLength; ++length) {
            const auto code = static_cast<std::int32_t>(longest >> (kMaxCodeLength - length));
            if (code <= fMaxCode[length]) {
                bits.Skip(length);
                return fSymbols[static_cast<std::size_t>(code + fOffsets[length])];
            }
        }
        ThrowDamaged();
    }

private:
    struct Entry {
        std::uint8_t length = 0;
        std::uint8_t symbol = 0;
    };

    std::vector<std::uint8_t> fSymbols;
    std::array<std::int32_t, kMaxCodeLength + 1> fMaxCode{};
    /// What turns a code of each length into the index of its symbol.
    std::array<int, kMaxCodeLength + 1> fOffsets{};
    std::array<Entry, 1U << kLookupBits> fLookup{};
};

struct HuffmanTables {
    std::array<std::optional<HuffmanTable>, kTablesOfAKind> dc;
    std::array<std::optional<HuffmanTable>, kTablesOfAKind> ac;
};

void ReadTables(const SegmentBytes& segment, HuffmanTables& tables) {
    constexpr int kAcClass = 1;
    constexpr int kClassShift = 4;
    for (std::uint64_t at = 0; at < segment.GetSize();) {
        const std::uint8_t which = segment.Get(at);
        const std::string counts = segment.GetRange(at + 1, kLengthCounts);
        std::size_t symbolCount = 0;
        for (const char count : counts)
            symbolCount += static_cast<std::uint8_t>(count);
        const std::string symbols = segment.GetRange(at + 1 + kLengthCounts, symbolCount);
        const int kind = which >> kClassShift;
        const int index = which & kSizeMask;
        if (kind > kAcClass || index >= kTablesOfAKind) ThrowDamaged();
        (kind == kAcClass ? tables.ac : tables.dc)[static_cast<std::size_t>(index)].emplace(counts, symbols);
        at += 1 + kLengthCounts + symbolCount;
    }
}

struct Component {
    std::uint8_t id;
    int horizontal;
    int vertical;
    int blocksWide = 0;
    int blocksHigh = 0;
    /// For a progressive file, which coefficients of each block earlier scans made other than 0, a bit each.
    std::vector<std::uint64_t> nonZero{};
};

struct Frame {
    bool isProgressive;
    int precision;
    int width;
    int height;
    int maxHorizontal = 1;
    int maxVertical = 1;
    std::vector<Component> components{};
};

int DivideUp(int number, int divisor) {
    return (number + divisor - 1) / divisor;
}

/// Nothing for a frame whose coding is not checked.
std::optional<Frame> ReadFrame(const SegmentBytes& segment, std::uint8_t marker) {
    if (marker != kBaselineFrame && marker != kExtendedFrame && marker != kProgressiveFrame) return std::nullopt;
    // The precision, the height, the width, and the components.
    constexpr std::uint64_t kHeightAt = 1, kWidthAt = 3, kComponentsAt = 5;
    constexpr std::uint64_t kComponentSize = 3;
    Frame frame{marker == kProgressiveFrame, segment.Get(0), segment.Get16(kWidthAt), segment.Get16(kHeightAt)};
    const std::uint64_t count = segment.Get(kComponentsAt);
    if (count == 0 || frame.width == 0 || frame.height == 0) ThrowDamaged();
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::uint64_t at = kComponentsAt + 1 + i * kComponentSize;
        const std::uint8_t sampling = segment.Get(at + 1);
        const Component component{segment.Get(at), sampling >> kRunShift, sampling & kSizeMask};
        if (component.horizontal < 1 || component.horizontal > kMaxSamplingFactor || component.vertical < 1 ||
            component.vertical > kMaxSamplingFactor) {
            ThrowDamaged();
        }
        frame.maxHorizontal = std::max(frame.maxHorizontal, component.horizontal);
        frame.maxVertical = std::max(frame.maxVertical, component.vertical);
        frame.components.push_back(component);
    }
    for (Component& component : frame.components) {
        component.blocksWide = DivideUp(DivideUp(frame.width * component.horizontal, frame.maxHorizontal), kBlockSide);
        component.blocksHigh = DivideUp(DivideUp(frame.height * component.vertical, frame.maxVertical), kBlockSide);
    }
    return frame;
}

/// One component of a scan, and the tables that it takes.
struct ScanComponent {
    Component* component;
    const HuffmanTable* dc;
    const HuffmanTable* ac;
};

/// Checks the coded data of one scan, block by block, as a decoder takes its bits.
class ScanCheck {
public:
    ScanCheck(Frame& frame, const HuffmanTables& tables, int restartInterval, const SegmentBytes& header,
              ScanBits& bits)
        : fFrame(frame), fRestartInterval(restartInterval), fBits(bits) {
        const int count = header.Get(0);
        if (count < 1 || count > kMaxScanComponents) ThrowDamaged();
        constexpr std::size_t kComponentSize = 2;
        for (int i = 0; i < count; ++i) {
            const std::size_t at = 1 + static_cast<std::size_t>(i) * kComponentSize;
            const auto found = std::ranges::find(frame.components, header.Get(at), &Component::id);
            if (found == frame.components.end()) ThrowDamaged();
            const auto table = [](const auto& kind, int index) {
                return index < kTablesOfAKind && kind[static_cast<std::size_t>(index)]
                           ? &*kind[static_cast<std::size_t>(index)]
                           : nullptr;
            };
            const std::uint8_t selectors = header.Get(at + 1);
            fComponents.push_back(
                {&*found, table(tables.dc, selectors >> kRunShift), table(tables.ac, selectors & kSizeMask)});
        }
        const std::size_t after = 1 + static_cast<std::size_t>(count) * kComponentSize;
        fStart = header.Get(after);
        fEnd = header.Get(after + 1);
        fIsRefinement = (header.Get(after + 2) >> kRunShift) != 0;
        CheckForm();
    }

    void Run() {
        const bool isInterleaved = fComponents.size() > 1;
        const Component& only = *fComponents.front().component;
        const std::uint64_t units = isInterleaved
                                        ? std::uint64_t(DivideUp(fFrame.width, kBlockSide * fFrame.maxHorizontal)) *
                                              std::uint64_t(DivideUp(fFrame.height, kBlockSide * fFrame.maxVertical))
                                        : std::uint64_t(only.blocksWide) * std::uint64_t(only.blocksHigh);
        if (IsAcScan()) PrepareNonZero(*fComponents.front().component);
        int restarts = 0;
        for (std::uint64_t unit = 0; unit < units; ++unit) {
            if (fRestartInterval != 0 && unit != 0 && unit % fRestartInterval == 0) Restart(restarts++);
            if (!isInterleaved) {
                CheckBlock(fComponents.front(), unit);
                continue;
            }
            for (const ScanComponent& scan : fComponents) {
                for (int block = 0; block < scan.component->horizontal * scan.component->vertical; ++block)
                    CheckBlock(scan, 0);
            }
        }
    }

private:
    bool IsAcScan() const { return fFrame.isProgressive && fStart != 0; }

    /// The bounds of a scan as the frame's coding allows them, and the tables that it needs.
    void CheckForm() const {
        if (!fFrame.isProgressive) {
            if (fStart != 0 || fEnd != kLastCoefficient) ThrowDamaged();
        } else if (fStart == 0) {
            if (fEnd != 0) ThrowDamaged();
        } else if (fEnd < fStart || fEnd > kLastCoefficient || fComponents.size() != 1) {
            ThrowDamaged();
        }
        for (const ScanComponent& scan : fComponents) {
            const bool needsDc = !fFrame.isProgressive || (fStart == 0 && !fIsRefinement);
            const bool needsAc = !fFrame.isProgressive || fStart != 0;
            if ((needsDc && scan.dc == nullptr) || (needsAc && scan.ac == nullptr)) ThrowDamaged();
        }
    }

    void PrepareNonZero(Component& component) {
        if (component.nonZero.empty())
            component.nonZero.resize(std::size_t(component.blocksWide) * std::size_t(component.blocksHigh));
    }

    void Restart(int restarts) {
        const std::size_t at = fBits.FindMarker();
        if (fBits.GetMarker(at) != kFirstRestart + restarts % kRestartMarkerCount) ThrowDamaged();
        fBits.ContinueAfterMarker(at);
        fEndOfBandRun = 0;
    }

    /// A coefficient's size in bits, and its bits.
    void TakeValue(int size) {
        if (size > kMaxCodeLength) ThrowDamaged();
        fBits.Skip(size);
    }

    void CheckBlock(const ScanComponent& scan, std::uint64_t index) {
        if (!fFrame.isProgressive) {
            CheckDc(*scan.dc);
            CheckAllAc(*scan.ac);
        } else if (fStart == 0) {
            if (fIsRefinement) {
                fBits.Skip(1);
            } else {
                CheckDc(*scan.dc);
            }
        } else if (fIsRefinement) {
            RefineAc(*scan.ac, scan.component->nonZero[index]);
        } else {
            FirstAc(*scan.ac, scan.component->nonZero[index]);
        }
    }

    void CheckDc(const HuffmanTable& table) {
        // A difference of 12-bit samples takes up to 15 bits, of 8-bit ones 11.
        constexpr int kBitsBeyondPrecision = 3;
        const int size = table.Decode(fBits);
        if (size > fFrame.precision + kBitsBeyondPrecision) ThrowDamaged();
        TakeValue(size);
    }

    void CheckAllAc(const HuffmanTable& table) {
        for (int k = 1; k <= kLastCoefficient; ++k) {
            const std::uint8_t symbol = table.Decode(fBits);
            const int size = symbol & kSizeMask;
            if (size == 0) {
                if (symbol != kSixteenZeros) return;
                k += kSixteenZeros >> kRunShift;
                continue;
            }
            k += symbol >> kRunShift;
            if (k > kLastCoefficient) ThrowDamaged();
            TakeValue(size);
        }
    }

    /// A band of a block's coefficients, the first time; bands of blocks with none can be coded as one run.
    void FirstAc(const HuffmanTable& table, std::uint64_t& nonZero) {
        if (fEndOfBandRun > 0) {
            --fEndOfBandRun;
            return;
        }
        for (int k = fStart; k <= fEnd; ++k) {
            const std::uint8_t symbol = table.Decode(fBits);
            const int run = symbol >> kRunShift;
            const int size = symbol & kSizeMask;
            if (size == 0) {
                if (run != kSixteenZeros >> kRunShift) {
                    fEndOfBandRun = (1U << run) - 1 + fBits.Take(run);
                    return;
                }
                k += run;
                continue;
            }
            k += run;
            if (k > fEnd) ThrowDamaged();
            TakeValue(size);
            nonZero |= std::uint64_t{1} << k;
        }
    }

    /// A further bit of a band's coefficients: one for each that is not 0, and the coefficients that now become so.
    void RefineAc(const HuffmanTable& table, std::uint64_t& nonZero) {
        const auto isNonZero = [&](int k) { return (nonZero >> k & 1) != 0; };
        int k = fStart;
        if (fEndOfBandRun == 0) {
            for (; k <= fEnd; ++k) {
                const std::uint8_t symbol = table.Decode(fBits);
                int run = symbol >> kRunShift;
                const int size = symbol & kSizeMask;
                if (size > 1) ThrowDamaged();
                if (size == 1) {
                    fBits.Skip(1);
                } else if (run != kSixteenZeros >> kRunShift) {
                    fEndOfBandRun = (1U << run) + fBits.Take(run);
                    break;
                }
                for (; k <= fEnd; ++k) {
                    if (isNonZero(k)) {
                        fBits.Skip(1);
                    } else if (--run < 0) {
                        break;
                    }
                }
                if (size == 1) {
                    if (k > fEnd) ThrowDamaged();
                    nonZero |= std::uint64_t{1} << k;
                }
            }
        }
        if (fEndOfBandRun > 0) {
            for (; k <= fEnd; ++k) {
                if (isNonZero(k)) fBits.Skip(1);
            }
            --fEndOfBandRun;
        }
    }

    Frame& fFrame;
    int fRestartInterval;
    ScanBits& fBits;
    std::vector<ScanComponent> fComponents;
    int fStart = 0;
    int fEnd = 0;
    bool fIsRefinement = false;
    /// Blocks left whose band holds no more coefficients.
    std::uint32_t fEndOfBandRun = 0;
};

}  // namespace

void CheckJpegEntropyData(std::string_view file) {
    const HeaderBytes bytes{file, HeaderBytes::Order::BigEndian};
    JpegSegments segments{bytes};
    std::optional<Frame> frame;
    HuffmanTables tables;
    int restartInterval = 0;
    while (const std::optional<JpegSegment> segment = segments.Next()) {
        const SegmentBytes data{bytes, *segment};
        if (JpegMarker::IsFrame(segment->marker)) {
            if (frame) continue;
            frame = ReadFrame(data, segment->marker);
            if (!frame) return;
        } else if (segment->marker == kHuffmanTablesMarker) {
            ReadTables(data, tables);
        } else if (segment->marker == kRestartIntervalMarker) {
            restartInterval = data.Get16(0);
        } else if (segment->marker == JpegMarker::kStartOfScan) {
            // The system's decoder refuses a scan before its frame.
            if (!frame) return;
            ScanBits bits{file, static_cast<std::size_t>(segment->GetEnd())};
            ScanCheck{*frame, tables, restartInterval, data, bits}.Run();
            segments.ResumeAt(bits.FindMarker());
        }
    }
}

}  // namespace StandIn
