/*
 * Keeps a picture as up to two shared pixmaps and answers questions about size and pixels from
 * whichever is there. Loading clears both and fills the normal one, so a load succeeds when that
 * pixmap came. Fading changes pixels, and gives up sharing before it does.
 */
#include "imaging/images/resource_image.h"

#include "core/base/numbers.h"
#include "imaging/kernels/row_kernels.h"
#include "imaging/png/png_resources.h"

#include <algorithm>

namespace Orvix {
namespace {

constexpr char kFlatImageType[] = "PNGf";
constexpr int kGrayAlphaPlaneCount = 2;
constexpr int kRGBAPlaneCount = 4;

void Fade(std::shared_ptr<CMemoryPixmap>& pixmap, std::uint8_t factor) {
    const int planeCount = pixmap ? pixmap->GetPlaneCount() : 0;
    if (planeCount != kGrayAlphaPlaneCount && planeCount != kRGBAPlaneCount) return;

    // Other images may hold the same pixmap, so a shared one is copied before its last plane, the
    // alpha, is changed; the other holders keep theirs.
    if (pixmap.use_count() > 1) pixmap = std::make_shared<CMemoryPixmap>(*pixmap);
    const PlaneRange alpha{.first = planeCount - 1};
    MultiplyRows8(pixmap->GetRectBuffer(pixmap->GetBounds(), alpha), *TheBlendTable(), factor);
}

}  // namespace

CResourceImage CResourceImage::LoadFromResource(const char* name) {
    return CResourceImage{LoadPNGResourceByName(kFlatImageType, name)};
}

bool CResourceImage::LoadById(const char* type, std::uint16_t id) {
    Reset();
    fNormal = LoadPNGResourceById(type, id);
    return !IsEmpty();
}

bool CResourceImage::LoadByName(const char* type, const char* name) {
    Reset();
    fNormal = LoadPNGResourceByName(type, name);
    return !IsEmpty();
}

IntPoint CResourceImage::GetSize() const {
    if (fNormal) return fNormal->GetSize();
    // An odd side rounds down: 33 doubled pixels count as 16.
    if (fDoubled) return {fDoubled->GetWidth() / 2, fDoubled->GetHeight() / 2};
    return {};
}

const CMemoryPixmap* CResourceImage::GetPixmapForScale(ImageScale scale) const {
    return scale == ImageScale::Double && fDoubled ? fDoubled.get() : fNormal.get();
}

bool CResourceImage::FadeAlpha(double factor) {
    // Clamping first keeps the result within a byte: 0.4 becomes 102, and 1.5 becomes 255.
    const auto level = static_cast<std::uint8_t>(RoundHalfAwayFromZero(std::clamp(factor, 0.0, 1.0) * UINT8_MAX));
    Fade(fNormal, level);
    Fade(fDoubled, level);
    return fDoubled != nullptr;
}

}  // namespace Orvix
