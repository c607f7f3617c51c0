/*
 * Walks the Huffman-coded data of a JPEG file as a decoder would, without computing a pixel, and
 * throws where the codes break the format's rules. CheckJpegEntropyData goes through the segments
 * in file order and keeps the frame, the tables and the restart interval, since each scan uses
 * what was last defined before it. For each scan a ScanCheck validates the header and then steps
 * through the blocks, taking bits from ScanBits. In progressive files the frame also carries, from
 * scan to scan, which coefficients are already non-zero, because later scans cannot be parsed
 * without that.
 */
#include "host/images/jpeg/jpeg_entropy_data.h"

#include "host/images/jpeg/jpeg_segments.h"
#include "host/images/jpeg/scan_codes.h"
#include "host/system/failure.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <optional>
#include <vector>

namespace StandIn {
namespace {

constexpr std::uint8_t kHuffmanTablesMarker = 0xC4;
constexpr std::uint8_t kRestartIntervalMarker = 0xDD;
constexpr std::uint8_t kFirstRestart = 0xD0;
constexpr int kRestartMarkerCount = 8;
/// The frames coded with Huffman codes: baseline, extended and progressive.
constexpr std::uint8_t kBaselineFrame = 0xC0;
constexpr std::uint8_t kExtendedFrame = 0xC1;
constexpr std::uint8_t kProgressiveFrame = 0xC2;

constexpr int kBlockSide = 8;
// Coefficients are counted in coded order: 0 is the DC coefficient, and 1 to 63 are the AC ones.
constexpr int kLastCoefficient = 63;
constexpr int kLengthCounts = 16;
constexpr int kTablesOfAKind = 4;
constexpr int kMaxSamplingFactor = 4;
constexpr int kMaxScanComponents = 4;
/// A run of zeros and no coefficient: sixteen zeros, or the end of the block's coefficients.
constexpr std::uint8_t kSixteenZeros = 0xF0;
// An AC symbol holds a run of zeros in its high four bits and a size in its low four: 0x35 is 3
// zeros, then a coefficient of 5 bits. Other bytes that pack two numbers are split in the same
// way.
constexpr int kRunShift = 4;
constexpr std::uint8_t kSizeMask = 0x0F;

/// The bytes of one segment; throws where one is asked beyond its end.
class SegmentBytes {
public:
    SegmentBytes(const HeaderBytes& bytes, const JpegSegment& segment) : fBytes(bytes), fSegment(segment) {}

    std::uint64_t GetSize() const { return fSegment.dataSize; }
    std::uint8_t Get(std::uint64_t at) const {
        if (at >= fSegment.dataSize) ThrowDamagedJpegData();
        return fBytes.GetNumber<std::uint8_t>(fSegment.dataOffset + at);
    }
    std::uint16_t Get16(std::uint64_t at) const {
        return static_cast<std::uint16_t>(Get(at) << CHAR_BIT | Get(at + 1));
    }
    /// Throws unless the segment holds them all.
    std::string GetRange(std::uint64_t at, std::size_t size) const {
        // Compares with what is left after `at` rather than adding the two, so that the sum cannot
        // overflow.
        if (at > fSegment.dataSize || size > fSegment.dataSize - at) ThrowDamagedJpegData();
        return fBytes.GetWhole(fSegment.dataOffset + at, size);
    }

private:
    // Both are borrowed and must outlive this object, which serves for one segment.
    const HeaderBytes& fBytes;
    const JpegSegment& fSegment;
};

// Tables by the number that scans select them with; a slot stays empty until the file defines it.
struct HuffmanTables {
    std::array<std::optional<HuffmanTable>, kTablesOfAKind> dc;
    std::array<std::optional<HuffmanTable>, kTablesOfAKind> ac;
};

// One segment can define several tables, one after another. Each is a byte with its kind and
// number, 16 counts of codes by length, and then as many symbols as the counts add up to. A table
// defined again replaces the earlier one for the scans that follow.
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
        // A byte of 0x11 means AC table 1, and 0x01 means DC table 1.
        const int kind = which >> kClassShift;
        const int index = which & kSizeMask;
        if (kind > kAcClass || index >= kTablesOfAKind) ThrowDamagedJpegData();
        (kind == kAcClass ? tables.ac : tables.dc)[static_cast<std::size_t>(index)].emplace(counts, symbols);
        // Moves on by at least 17 bytes, so the loop ends even when the counts are all 0.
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

// Rounds up, for a number of at least 0 and a positive divisor: 17 samples need 3 blocks of 8.
int DivideUp(int number, int divisor) {
    return (number + divisor - 1) / divisor;
}

/// Nothing for a frame whose coding is not checked.
std::optional<Frame> ReadFrame(const SegmentBytes& segment, std::uint8_t marker) {
    if (marker != kBaselineFrame && marker != kExtendedFrame && marker != kProgressiveFrame) return std::nullopt;
    // The precision, the height, the width, and the components.
    constexpr std::uint64_t kHeightAt = 1, kWidthAt = 3, kComponentsAt = 5;
    // The third byte of each component names its quantization table, which has no bearing on how
    // the bits are parsed, so it is not read.
    constexpr std::uint64_t kComponentSize = 3;
    Frame frame{marker == kProgressiveFrame, segment.Get(0), segment.Get16(kWidthAt), segment.Get16(kHeightAt)};
    const std::uint64_t count = segment.Get(kComponentsAt);
    if (count == 0 || frame.width == 0 || frame.height == 0) ThrowDamagedJpegData();
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::uint64_t at = kComponentsAt + 1 + i * kComponentSize;
        const std::uint8_t sampling = segment.Get(at + 1);
        // A sampling byte of 0x21 gives 2 horizontally and 1 vertically.
        const Component component{segment.Get(at), sampling >> kRunShift, sampling & kSizeMask};
        if (component.horizontal < 1 || component.horizontal > kMaxSamplingFactor || component.vertical < 1 ||
            component.vertical > kMaxSamplingFactor) {
            ThrowDamagedJpegData();
        }
        frame.maxHorizontal = std::max(frame.maxHorizontal, component.horizontal);
        frame.maxVertical = std::max(frame.maxVertical, component.vertical);
        frame.components.push_back(component);
    }
    // Needs a second pass, since the largest factors are known only once all components are read.
    // In a picture 17 wide with a largest factor of 2, a component of factor 1 has 9 samples in a
    // row, and so 2 blocks.
    for (Component& component : frame.components) {
        component.blocksWide = DivideUp(DivideUp(frame.width * component.horizontal, frame.maxHorizontal), kBlockSide);
        component.blocksHigh = DivideUp(DivideUp(frame.height * component.vertical, frame.maxVertical), kBlockSide);
    }
    return frame;
}

/// One component of a scan, and the tables that it takes.
struct ScanComponent {
    // These point into the frame and the tables, which must stay unchanged while the scan is
    // checked. A table is null if its slot is empty or its number too high.
    Component* component;
    const HuffmanTable* dc;
    const HuffmanTable* ac;
};

/// Checks the coded data of one scan, block by block, as a decoder takes its bits.
class ScanCheck {
public:
    // Reads the scan's header: the components with their tables, then the first and last
    // coefficient, and the byte that tells a first pass from a refinement. CheckForm runs last, as
    // it needs all of these.
    ScanCheck(Frame& frame, const HuffmanTables& tables, int restartInterval, const SegmentBytes& header,
              ScanBits& bits)
        : fFrame(frame), fRestartInterval(restartInterval), fBits(bits) {
        const int count = header.Get(0);
        if (count < 1 || count > kMaxScanComponents) ThrowDamagedJpegData();
        constexpr std::size_t kComponentSize = 2;
        for (int i = 0; i < count; ++i) {
            const std::size_t at = 1 + static_cast<std::size_t>(i) * kComponentSize;
            const auto found = std::ranges::find(frame.components, header.Get(at), &Component::id);
            if (found == frame.components.end()) ThrowDamagedJpegData();
            // A missing table is not yet an error here, because some scans name tables that they
            // do not use; CheckForm decides.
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
        // The high four bits give the bit position that an earlier scan reached; 0 means that this
        // is the first scan of these coefficients.
        fIsRefinement = (header.Get(after + 2) >> kRunShift) != 0;
        CheckForm();
    }

    // Goes through the scan in coded units. With several components a unit is a group of blocks
    // from each, and the groups cover the picture, padded to whole groups. With a single component
    // a unit is one block, and only the blocks that its own samples need are coded.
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
            // An interval of 4 puts markers before units 4, 8 and so on; none is expected after
            // the last unit.
            if (fRestartInterval != 0 && unit != 0 && unit % fRestartInterval == 0) Restart(restarts++);
            if (!isInterleaved) {
                CheckBlock(fComponents.front(), unit);
                continue;
            }
            // A component sampled 2 by 2 gives 4 blocks to each unit. The index 0 goes unused,
            // since only AC scans look at it, and CheckForm allows those a single component.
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
        // A sequential scan codes whole blocks, 0 to 63. A progressive one codes either the DC
        // coefficient alone, or a band of AC coefficients of one component.
        if (!fFrame.isProgressive) {
            if (fStart != 0 || fEnd != kLastCoefficient) ThrowDamagedJpegData();
        } else if (fStart == 0) {
            if (fEnd != 0) ThrowDamagedJpegData();
        } else if (fEnd < fStart || fEnd > kLastCoefficient || fComponents.size() != 1) {
            ThrowDamagedJpegData();
        }
        for (const ScanComponent& scan : fComponents) {
            // A DC refinement is made of plain bits without codes, so it needs no table.
            const bool needsDc = !fFrame.isProgressive || (fStart == 0 && !fIsRefinement);
            const bool needsAc = !fFrame.isProgressive || fStart != 0;
            if ((needsDc && scan.dc == nullptr) || (needsAc && scan.ac == nullptr)) ThrowDamagedJpegData();
        }
    }

    void PrepareNonZero(Component& component) {
        // Sized and zeroed once, by the component's first AC scan; later scans must find the bits
        // that earlier ones set.
        if (component.nonZero.empty())
            component.nonZero.resize(std::size_t(component.blocksWide) * std::size_t(component.blocksHigh));
    }

    // Restart markers count from 0 to 7 and start over, so the ninth, with `restarts` at 8, must
    // be 0xD0 again.
    void Restart(int restarts) {
        const std::size_t at = fBits.FindMarker();
        if (fBits.GetMarker(at) != kFirstRestart + restarts % kRestartMarkerCount) ThrowDamagedJpegData();
        fBits.ContinueAfterMarker(at);
        // A run of finished blocks does not reach across a restart marker.
        fEndOfBandRun = 0;
    }

    /// A coefficient's size in bits, and its bits.
    void TakeValue(int size) {
        if (size > HuffmanTable::kMaxCodeLength) ThrowDamagedJpegData();
        fBits.Skip(size);
    }

    // Picks how the block is coded. `index` matters only for progressive AC scans, where it finds
    // the block's record of non-zero coefficients.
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
        if (size > fFrame.precision + kBitsBeyondPrecision) ThrowDamagedJpegData();
        TakeValue(size);
    }

    // Takes the 63 AC coefficients of a sequential block, up to the last one or to a symbol that
    // ends the block early.
    void CheckAllAc(const HuffmanTable& table) {
        for (int k = 1; k <= kLastCoefficient; ++k) {
            const std::uint8_t symbol = table.Decode(fBits);
            const int size = symbol & kSizeMask;
            if (size == 0) {
                if (symbol != kSixteenZeros) return;
                // Adds 15, and the loop's own step makes it 16.
                k += kSixteenZeros >> kRunShift;
                continue;
            }
            k += symbol >> kRunShift;
            // A run may not carry a coefficient past the end of the block; this is tested before
            // its bits are taken.
            if (k > kLastCoefficient) ThrowDamagedJpegData();
            TakeValue(size);
        }
    }

    /// A band of a block's coefficients, the first time; bands of blocks with none can be coded as one run.
    void FirstAc(const HuffmanTable& table, std::uint64_t& nonZero) {
        // The block belongs to a run announced earlier, so it has no bits of its own in this scan.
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
                    // Counts the blocks after this one: a run of 2 with the extra bits 01 gives 4
                    // - 1 + 1, so 4 more blocks are passed over. A run of 0 ends only this block.
                    fEndOfBandRun = (1U << run) - 1 + fBits.Take(run);
                    return;
                }
                k += run;
                continue;
            }
            k += run;
            if (k > fEnd) ThrowDamagedJpegData();
            TakeValue(size);
            // Remembered for the refinement scans, which code one more bit for each such
            // coefficient.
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
                // A coefficient that first appears in a refinement can only be 1 or -1 at this bit
                // position, so it has a size of 1 and a single bit for its sign.
                if (size > 1) ThrowDamagedJpegData();
                if (size == 1) {
                    fBits.Skip(1);
                } else if (run != kSixteenZeros >> kRunShift) {
                    // Unlike in FirstAc, this block is counted too, because the rest of its band
                    // still has correction bits; the code after the loop takes them and then
                    // counts the block off.
                    fEndOfBandRun = (1U << run) + fBits.Take(run);
                    break;
                }
                // The run counts only coefficients that are still 0; those already non-zero are
                // passed with a correction bit each. With a run of 1 from k = 1, and only
                // coefficient 2 non-zero, 1 uses up the run, 2 takes a bit, and the loop stops at
                // 3, the new coefficient's place.
                for (; k <= fEnd; ++k) {
                    if (isNonZero(k)) {
                        fBits.Skip(1);
                    } else if (--run < 0) {
                        break;
                    }
                }
                if (size == 1) {
                    // The band ended before a free place was found for the new coefficient.
                    if (k > fEnd) ThrowDamagedJpegData();
                    nonZero |= std::uint64_t{1} << k;
                }
            }
        }
        if (fEndOfBandRun > 0) {
            // Continues from where the loop above broke off, or from the start of the band when
            // the run began in an earlier block.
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
    // The first and last coefficient that this scan codes, both included.
    int fStart = 0;
    int fEnd = 0;
    bool fIsRefinement = false;
    /// Blocks left whose band holds no more coefficients.
    std::uint32_t fEndOfBandRun = 0;
};

}  // namespace

// Returns normally when nothing wrong is found, and also when the coding is not one that is
// checked here, so a return alone does not say that the scans were examined.
void CheckJpegEntropyData(std::string_view file) {
    const HeaderBytes bytes{file, HeaderBytes::Order::BigEndian};
    JpegSegments segments{bytes};
    std::optional<Frame> frame;
    HuffmanTables tables;
    int restartInterval = 0;
    while (const std::optional<JpegSegment> segment = segments.Next()) {
        const SegmentBytes data{bytes, *segment};
        if (JpegMarker::IsFrame(segment->marker)) {
            // The first frame stays in force, together with the record of non-zero coefficients
            // that its scans have built up.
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
            // The coded bits begin right after the scan's header segment.
            ScanBits bits{file, static_cast<std::size_t>(segment->GetEnd())};
            ScanCheck{*frame, tables, restartInterval, data, bits}.Run();
            // The length of the coded data is written nowhere, so the walk over the segments
            // resumes at the next marker after the bits that the check has used.
            segments.ResumeAt(bits.FindMarker());
        }
    }
}

}  // namespace StandIn
