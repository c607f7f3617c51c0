/*
 * Remembers the raw samples of rows already judged and finds how many leading rows of a later
 * request repeat them. Keep replaces all that was remembered before, and CountSame only reads it.
 * Both build their key through MakeKey, and the key is compared before any sample is.
 */
#include "engine/merge/judged_rows.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace Project {
namespace {

using Orvix::CBasicPixmap;

constexpr int kDeepBits = sizeof(std::uint16_t) * CHAR_BIT;

std::span<const std::byte> GetRowBytes(const CBasicPixmap& image, int plane, int y) {
    if (image.GetBitsPerSample() == kDeepBits) return std::as_bytes(image.GetRow<std::uint16_t>(plane, y));
    return std::as_bytes(image.GetRow<std::uint8_t>(plane, y));
}

}  // namespace

PJudgedRows::Key PJudgedRows::MakeKey(const PMergeTables& tables, const PReferenceAgreement& agreement, Images images,
                                      int planes) {
    // An empty span has no front image to take the width and depth from.
    if (images.empty()) return {};
    return {.tables = tables.GetIdentity(),
            .agreement = agreement.GetIdentity(),
            .images = images.size(),
            .planes = planes,
            .width = images.front()->GetWidth(),
            .bitsPerSample = images.front()->GetBitsPerSample()};
}

void PJudgedRows::Keep(const PMergeTables& tables, const PReferenceAgreement& agreement, Images images, int planes,
                       int imageRow, int rows, int workingRow) {
    fKey = MakeKey(tables, agreement, images, planes);
    fRows = rows;
    fWorkingRow = workingRow;
    fSamples.resize(images.size());
    for (std::size_t image = 0; image < images.size(); ++image) {
        std::vector<std::byte>& samples = fSamples[image];
        // Clearing keeps the capacity, so keeping equally large bands again needs no new
        // allocation.
        samples.clear();
        for (int y = imageRow; y < imageRow + rows; ++y) {
            for (int plane = 0; plane < planes; ++plane) {
                const std::span row = GetRowBytes(*images[image], plane, y);
                samples.insert(samples.end(), row.begin(), row.end());
            }
        }
    }
}

int PJudgedRows::CountSame(const PMergeTables& tables, const PReferenceAgreement& agreement, Images images, int planes,
                           int imageRow, int rows) const {
    // Without images the key equals that of an object that has kept nothing, hence the separate
    // test. Equal keys also mean that the image count, planes, width and depth match, which the
    // indexing below relies on.
    if (images.empty() || MakeKey(tables, agreement, images, planes) != fKey) return 0;
    const int compared = std::min(rows, fRows);
    for (int row = 0; row < compared; ++row) {
        for (std::size_t image = 0; image < images.size(); ++image) {
            const std::byte* kept = fSamples[image].data();
            for (int plane = 0; plane < planes; ++plane) {
                const std::span now = GetRowBytes(*images[image], plane, imageRow + row);
                // With 3 planes and rows of 200 bytes, plane 1 of row 2 starts at (2 * 3 + 1) *
                // 200 = 1400.
                const std::size_t at = (static_cast<std::size_t>(row) * planes + plane) * now.size();
                if (std::memcmp(kept + at, now.data(), now.size()) != 0) return row;
            }
        }
    }
    return compared;
}

}  // namespace Project
