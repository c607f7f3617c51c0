/*
 * Turns the merged radiance into 8-bit previews and keeps the toning parameters. RenderPreview
 * maps samples through a gamma table, whereas ToneMapPreview leaves the work to the plug-in
 * object. SetWhitePoint and RenderPreview both set fPreviewScale, from which GetWhitePointStops
 * answers. The toning parameters are created on first use and then shared by the dialog, the
 * presets and the toned preview.
 */
#include "engine/document/merge_document.h"

#include "engine/histogram/luminance.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <limits>
#include <utility>

namespace Project {

using namespace Orvix;
using Lumetra::ToningParams;

namespace {

constexpr float kWhite = PMergeDocument::kPreviewWhite;
/// Stands in for the range of an image that has none.
constexpr float kUniformRange = 0.00001f;

/// The level that a display needs for each whole scaled radiance.
using DisplayTable = std::array<std::uint8_t, PMergeDocument::kPreviewWhite + 1>;

DisplayTable MakeDisplayTable() {
    constexpr float kTopLevel = std::numeric_limits<std::uint8_t>::max();

    DisplayTable table;
    for (std::size_t i = 0; i < table.size(); ++i) {
        // Rounds down: index 0 gives 0, 510 gives 186 and 1020 gives 255.
        table[i] = static_cast<std::uint8_t>(kTopLevel * std::pow(i / kWhite, 1 / PMergeDocument::kDisplayGamma));
    }
    return table;
}

/// What is not a number is black.
std::size_t ToDisplayIndex(float scaled) {
    // The comparison is false for a NaN. Limiting before the cast keeps infinity and large values
    // at 1020, the table's last index.
    return scaled > 0 ? static_cast<int>(std::min(scaled, kWhite)) : 0;
}

}  // namespace

LuminanceRange PMergeDocument::GetLuminanceRange() const {
    // Starts inside out, so that the first luminance replaces both ends. An image without any
    // would keep the minimum above the maximum.
    LuminanceRange range{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    ForEachLuminance<float>(GetMerged(), [&range](float luminance) {
        range = {std::min(range.minimum, luminance), std::max(range.maximum, luminance)};
    });
    return range;
}

void PMergeDocument::SetWhitePoint(float luminance) {
    const float range = luminance - GetLuminanceRange().minimum;
    // With a minimum of 0.5, a white point of 2.5 gives 1020 / 2 = 510. An image of one luminance
    // has no range, and the substitute avoids a division by zero.
    fPreviewScale = kWhite / (range > 0 ? range : kUniformRange);
}

double PMergeDocument::GetWhitePointStops() const {
    // A scale of 1020 is 0 stops, and 510 is -1.
    return std::log2(static_cast<double>(fPreviewScale) / kPreviewWhite);
}

void PMergeDocument::RenderPreview(CBasicPixmap& destination, float offset, float scale) {
    static const DisplayTable kDisplayTable = MakeDisplayTable();
    const auto toLevel = [=](float radiance) { return kDisplayTable[ToDisplayIndex((radiance - offset) * scale)]; };

    const CMemoryPixmap& merged = GetMerged();
    // The loops go by the merged image's size, so the destination must have the same.
    assert(destination.GetSize() == merged.GetSize());
    fPreviewScale = scale;
    for (int plane = 0; plane < fPlugin.GetImageFormat().channelCount; ++plane) {
        for (int y = 0; y < merged.GetHeight(); ++y) {
            std::ranges::transform(merged.GetRow<float>(plane, y), destination.GetRow<std::uint8_t>(plane, y).begin(),
                                   toLevel);
        }
    }
}

void PMergeDocument::ToneMapPreview(CBasicPixmap& destination, float factor) {
    const CMemoryPixmap& merged = GetMerged();
    // ToneMap receives a size and plane pointers but no row length, so the rows must follow each
    // other without gaps.
    assert(destination.GetSize() == merged.GetSize() && std::cmp_equal(destination.GetRowBytes(), merged.GetWidth()));

    ToningParams params = GetToningParams();
    // Changes a copy, so the dialog's radius stays in full-size pixels: at a factor of 0.25, 40
    // becomes 10 here alone.
    params.radius *= factor;
    fPlugin.ToneMap(params, merged.GetSize(), GetPlanes<float>(merged), GetPlanes<std::uint8_t>(destination));
}

ToningParams& PMergeDocument::GetToningParams() {
    if (!fToning) ResetToningParams();
    return *fToning;
}

void PMergeDocument::ResetToningParams() {
    fToning = fPlugin.GetToningDefaults(GetImageSize());
}

ToningParams* PMergeDocument::LoadToningPreset(int index) {
    ToningParams& params = GetToningParams();
    // The pointer leads to the document's own parameters, not to a copy.
    return fPlugin.LoadToningPreset(params, index) ? &params : nullptr;
}

bool PMergeDocument::SaveToningPreset() {
    return fPlugin.SaveToningPreset(GetToningParams());
}

bool PMergeDocument::DeleteToningPreset(int index) {
    return fPlugin.DeleteToningPreset(index);
}

}  // namespace Project
