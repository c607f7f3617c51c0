/*
 * Builds a whole JPEG file in a string, from the start marker to the end marker. Small functions
 * make the bodies of the segments and PutSegment adds marker and length, while the coded data of a
 * scan goes in directly behind its header, without a length. WriteJpeg puts the tables and the
 * frame header before the first scan, since a reader needs them to decode it. A Scan drives both
 * its header and its data, so the two agree, and GetTableIndex gives the table numbers that
 * headers and coders share.
 */
#include "bench/jpeg/jpeg_writer.h"

#include "bench/jpeg/entropy_coder.h"
#include "host/system/failure.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace StandIn {
namespace {

// The second byte of a marker. The start and the end of the image stand alone; the others here
// head a segment that states its length.
enum class Marker : std::uint8_t {
    StartOfImage = 0xD8,
    EndOfImage = 0xD9,
    App1 = 0xE1,
    Quantisation = 0xDB,
    SequentialFrame = 0xC0,
    ProgressiveFrame = 0xC2,
    Huffman = 0xC4,
    StartOfScan = 0xDA,
};

constexpr std::uint8_t kMarkerStart = 0xFF;
constexpr int kMaxQuality = 100;
// The length that a segment states counts these two bytes of its own, but not the marker before
// them.
constexpr std::size_t kLengthSize = 2;
constexpr std::size_t kLargestSegment = 0xFFFF;
constexpr int kSamplePrecision = 8;
// Two 4-bit numbers often share a byte in these headers; the first one goes into the high half.
constexpr int kHighShift = 4;
constexpr int kLastCoefficient = kJpegBlockSize - 1;
/// A progressive file's bands of frequencies after the means: the coarse ones of the brightness come before the
/// colours, and its fine ones last, as cameras order them.
constexpr int kCoarseBandEnd = 5;

enum class TableClass { Dc = 0, Ac = 1 };

// The number is written into the headers and also indexes the arrays of Coders, so brightness has
// to come first wherever tables are listed.
int GetTableIndex(JpegPlane plane) {
    return plane == JpegPlane::Luma ? 0 : 1;
}

void PutByte(std::string& file, int byte) {
    file += static_cast<char>(byte);
}

// The high byte goes first, as JPEG wants it: 6000 is 0x1770 and becomes 0x17, 0x70.
void PutWord(std::string& file, std::size_t word) {
    PutByte(file, static_cast<int>(word >> CHAR_BIT));
    PutByte(file, static_cast<int>(word & UCHAR_MAX));
}

void PutMarker(std::string& file, Marker marker) {
    PutByte(file, kMarkerStart);
    PutByte(file, static_cast<int>(marker));
}

void PutSegment(std::string& file, Marker marker, std::string_view body) {
    // Checked before anything is appended, so a body that is too long leaves no half segment in
    // the file.
    if (body.size() + kLengthSize > kLargestSegment) throw Failure{"a JPEG segment holds at most 65533 bytes"};
    PutMarker(file, marker);
    PutWord(file, body.size() + kLengthSize);
    file += body;
}

// A table takes 65 bytes: one for its index and 64 for its steps, which are in zigzag order
// already. Its place in `tables` becomes the index that the frame header refers to.
std::string MakeQuantisationTables(std::span<const JpegSteps> tables) {
    std::string body;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        // 8-bit steps, and the table's index.
        PutByte(body, static_cast<int>(i));
        for (const std::uint8_t step : tables[i])
            PutByte(body, step);
    }
    return body;
}

std::string MakeFrameHeader(const ImageFormat& format, std::span<const JpegComponent> components) {
    std::string body;
    PutByte(body, kSamplePrecision);
    // The height comes before the width in a frame header.
    PutWord(body, static_cast<std::size_t>(format.height));
    PutWord(body, static_cast<std::size_t>(format.width));
    PutByte(body, static_cast<int>(components.size()));
    for (const JpegComponent& component : components) {
        PutByte(body, component.id);
        // The factor is the same across and down: 2 gives 0x22, and 1 gives 0x11.
        PutByte(body, component.factor << kHighShift | component.factor);
        PutByte(body, GetTableIndex(component.plane));
    }
    return body;
}

// All the tables go into one segment. Each is a byte for class and index, 16 counts, and then as
// many symbols as the counts add up to, which is how a reader finds the next table.
std::string MakeHuffmanTables(std::span<const JpegComponent> components) {
    std::string body;
    const auto put = [&](TableClass tableClass, JpegPlane plane, const HuffmanDefinition& definition) {
        PutByte(body, static_cast<int>(tableClass) << kHighShift | GetTableIndex(plane));
        for (const std::uint8_t count : definition.countsByLength)
            PutByte(body, count);
        body.append(definition.symbols.begin(), definition.symbols.end());
    };
    for (const JpegPlane plane : {JpegPlane::Luma, JpegPlane::Chroma}) {
        // A grey picture has one component, which uses the brightness tables alone.
        if (plane == JpegPlane::Chroma && components.size() == 1) break;
        put(TableClass::Dc, plane, GetDcDefinition(plane));
        put(TableClass::Ac, plane, GetAcDefinition(plane));
    }
    return body;
}

/// One scan: some components, and a band of frequencies of each block.
struct Scan {
    // These point into the caller's components, which have to stay in place while the scan is in
    // use.
    std::vector<const JpegComponent*> components;
    // The defaults take in the whole block, as a sequential scan does. Position 0 is the mean,
    // which is coded differently from the rest.
    int first = 0;
    int last = kLastCoefficient;
};

std::string MakeScanHeader(const Scan& scan) {
    std::string body;
    PutByte(body, static_cast<int>(scan.components.size()));
    for (const JpegComponent* component : scan.components) {
        // A table that the scan does not use is named as the first.
        const int table = GetTableIndex(component->plane);
        const int dcTable = scan.first == 0 ? table : 0;
        const int acTable = scan.last > 0 ? table : 0;
        PutByte(body, component->id);
        // A colour component gives 0x11 in a sequential scan, 0x10 in the scan of the means and
        // 0x01 in a scan of its finer frequencies.
        PutByte(body, dcTable << kHighShift | acTable);
    }
    PutByte(body, scan.first);
    PutByte(body, scan.last);
    // No successive approximation.
    PutByte(body, 0);
    return body;
}

// The codes come from the same definitions that MakeHuffmanTables writes out, so that a reader
// decodes with the tables used here.
struct Coders {
    HuffmanCodes dc[2] = {HuffmanCodes{GetDcDefinition(JpegPlane::Luma)},
                          HuffmanCodes{GetDcDefinition(JpegPlane::Chroma)}};
    HuffmanCodes ac[2] = {HuffmanCodes{GetAcDefinition(JpegPlane::Luma)},
                          HuffmanCodes{GetAcDefinition(JpegPlane::Chroma)}};

    // The result refers to the codes held here, so it must not outlive this object. It starts with
    // a previous mean of 0.
    BlockCoder For(const JpegComponent& component) const {
        const int table = GetTableIndex(component.plane);
        return BlockCoder{dc[table], ac[table]};
    }
};

void PutBlock(const JpegBlock& block, const Scan& scan, BlockCoder& coder, ScanBits& bits) {
    if (scan.first == 0) coder.PutFirst(block, bits);
    // The mean has been dealt with above, so the band starts at 1 at the earliest: a scan of 0 to
    // 63 codes 1 to 63 here, one of 0 to 0 codes nothing, and one of 6 to 63 passes unchanged.
    if (scan.last > 0) coder.PutBand(block, std::max(scan.first, 1), scan.last, bits);
}

/// A scan of one component codes its own blocks in rows; one of several codes each unit of the interleaved scans in
/// turn, each component's blocks of it in rows.
void PutScanData(const Scan& scan, const Coders& coders, std::string& file) {
    ScanBits bits;
    // Each component has a coder of its own, because the differences run between blocks of the
    // same component. They are made anew for every scan, as the differences start again from 0
    // there.
    std::vector<BlockCoder> blockCoders;
    for (const JpegComponent* component : scan.components)
        blockCoders.push_back(coders.For(*component));

    if (scan.components.size() == 1) {
        const JpegComponent& component = *scan.components[0];
        for (int row = 0; row < component.ownRows; ++row) {
            for (int column = 0; column < component.ownColumns; ++column)
                PutBlock(component.GetBlock(column, row), scan, blockCoders[0], bits);
        }
    } else {
        // The first component's count of units serves for all, which relies on columns / factor
        // and rows / factor coming out alike for each of them.
        const JpegComponent& first = *scan.components[0];
        const int unitColumns = first.columns / first.factor;
        const int unitRows = first.rows / first.factor;
        for (int unitRow = 0; unitRow < unitRows; ++unitRow) {
            for (int unitColumn = 0; unitColumn < unitColumns; ++unitColumn) {
                for (std::size_t c = 0; c < scan.components.size(); ++c) {
                    const JpegComponent& component = *scan.components[c];
                    for (int y = 0; y < component.factor; ++y) {
                        for (int x = 0; x < component.factor; ++x) {
                            // With factor 2, unit column 3 covers block columns 6 and 7; with
                            // factor 1 it covers column 3 alone. A unit with factors 2, 1 and 1
                            // thus holds four blocks, then one and one.
                            const JpegBlock& block =
                                component.GetBlock(unitColumn * component.factor + x, unitRow * component.factor + y);
                            PutBlock(block, scan, blockCoders[c], bits);
                        }
                    }
                }
            }
        }
    }
    // Filling the last byte lets the next marker start on a whole byte.
    bits.FinishInto(file);
}

std::vector<Scan> PlanScans(const std::vector<JpegComponent>& components, JpegSettings::Scans kind) {
    std::vector<const JpegComponent*> all;
    for (const JpegComponent& component : components)
        all.push_back(&component);
    if (kind == JpegSettings::Scans::Sequential) return {{all}};

    // A colour picture of three components gets five scans: all the means, brightness 1 to 5, each
    // colour 1 to 63, and brightness 6 to 63. A grey one gets three. Beyond the means, a
    // progressive scan may hold only one component, hence the separate scans.
    std::vector<Scan> scans{{all, 0, 0}};
    // Brightness is taken to be the first component, and there must be at least one.
    const JpegComponent* const luma = all[0];
    scans.push_back({{luma}, 1, kCoarseBandEnd});
    for (std::size_t c = 1; c < all.size(); ++c)
        scans.push_back({{all[c]}, 1, kLastCoefficient});
    scans.push_back({{luma}, kCoarseBandEnd + 1, kLastCoefficient});
    return scans;
}

}  // namespace

std::string WriteJpeg(const Image& image, const JpegSettings& settings) {
    if (settings.quality < 1 || settings.quality > kMaxQuality) {
        throw Failure{"a JPEG file's quality is from 1 to 100"};
    }
    const JpegSteps steps[] = {ScaleJpegSteps(JpegPlane::Luma, settings.quality),
                               ScaleJpegSteps(JpegPlane::Chroma, settings.quality)};
    const std::vector<JpegComponent> components = MakeJpegComponents(image, settings.sampling, steps[0], steps[1]);
    // A view of `steps`, cut to the first table for a grey picture so that the file holds no table
    // without a user.
    const std::span<const JpegSteps> usedSteps{steps, components.size() == 1 ? 1u : 2u};

    std::string file;
    PutMarker(file, Marker::StartOfImage);
    if (!settings.exif.empty()) PutSegment(file, Marker::App1, settings.exif);
    PutSegment(file, Marker::Quantisation, MakeQuantisationTables(usedSteps));
    const bool isProgressive = settings.scans == JpegSettings::Scans::Progressive;
    PutSegment(file, isProgressive ? Marker::ProgressiveFrame : Marker::SequentialFrame,
               MakeFrameHeader(image.GetFormat(), components));
    PutSegment(file, Marker::Huffman, MakeHuffmanTables(components));

    const Coders coders;
    for (const Scan& scan : PlanScans(components, settings.scans)) {
        PutSegment(file, Marker::StartOfScan, MakeScanHeader(scan));
        PutScanData(scan, coders, file);
    }
    PutMarker(file, Marker::EndOfImage);
    return file;
}

}  // namespace StandIn
