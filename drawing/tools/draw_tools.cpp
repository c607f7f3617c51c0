#include "drawing/tools/draw_tools.h"

#include "drawing/ports/image.h"
#include "drawing/tools/look_fonts.h"

#include <algorithm>

namespace Orvix {
namespace {

struct BufferFormat {
    PaletteKind palette;
    int depth;
};

constexpr BufferFormat kColorFormat{PaletteKind::None, 32};
constexpr BufferFormat kGrayFormat{PaletteKind::InvertedGray, 8};

// These spare a buffer from growing for every slightly larger request.
constexpr IntPoint kBufferSlack{4, 4};
constexpr IntPoint kSmallestBuffer{128, 128};

CServiceT<CDrawTools>& GetService() {
    static CServiceT<CDrawTools> service;
    return service;
}

const auto& GetOrMake(auto& cache, auto key, auto make) {
    auto& entry = cache[static_cast<std::size_t>(key)];
    if (!entry) entry = make();
    return *entry;
}

CResourceImage LoadLookImage(LookImage image) {
    return CResourceImage::LoadFromResource(kLookImageNames[static_cast<std::size_t>(image)]);
}

CStateImageSetRef LoadLookImageSet(LookImageSet set) {
    return CStateImageSetRef::FromResourceName(kLookImageSetNames[static_cast<std::size_t>(set)]);
}

IntPoint Covering(IntPoint a, IntPoint b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

/// Takes the image over, so that one that fails to grow is deleted.
std::unique_ptr<CImage> Grow(std::unique_ptr<CImage> image, IntPoint needed) {
    const IntPoint size = image->GetPixmapBounds().GetSize();
    if (const IntPoint grown = Covering(size, needed); grown != size) image->SetPixmapBounds(IntRect::At({}, grown));
    return image;
}

CImage& PrepareBuffer(std::unique_ptr<CImage>& buffer, BufferFormat format, const IntRect& rect) {
    const IntPoint needed = Covering(rect.GetSize() + kBufferSlack, kSmallestBuffer);
    buffer = buffer ? Grow(std::move(buffer), needed) : std::make_unique<CImage>(format.palette, format.depth, needed);
    buffer->SetOrigin(rect.GetTopLeft());
    buffer->SetClip(CRegion{rect});
    return *buffer;
}

}  // namespace

CDrawTools::CDrawTools() = default;
CDrawTools::~CDrawTools() = default;

CColor CDrawTools::GetColor(LookPaint paint) {
    return GetOrMake(fColors, paint, [&] { return MakeLookColor(paint); });
}

const CFill& CDrawTools::GetFill(LookPaint paint) {
    return GetOrMake(fFills, paint, [&] { return MakeLookFill(paint, GetColor(paint)); });
}

const CPen& CDrawTools::GetPen(LookPaint paint) {
    return GetOrMake(fPens, paint, [&] { return MakeLookPen(paint, GetColor(paint)); });
}

const CFont& CDrawTools::GetFont(FontId id) {
    return GetOrMake(fFonts, id, [&] { return MakeLookFont(id); });
}

const CResourceImage& CDrawTools::GetImage(LookImage image) {
    return GetOrMake(fImages, image, [&] { return LoadLookImage(image); });
}

const CStateImageSetRef& CDrawTools::GetImages(LookImageSet set) {
    return GetOrMake(fImageSets, set, [&] { return LoadLookImageSet(set); });
}

CImage& CDrawTools::GetColorBuffer(const IntRect& rect) {
    return PrepareBuffer(fColorBuffer, kColorFormat, rect);
}

CImage& CDrawTools::GetGrayBuffer(const IntRect& rect) {
    return PrepareBuffer(fGrayBuffer, kGrayFormat, rect);
}

CImage& CDrawTools::GetViewBuffer(const IntRect& rect) {
    return PrepareBuffer(fViewBuffer, kColorFormat, rect);
}

CImage& CDrawTools::GetCopyBuffer(const IntRect& rect) {
    return PrepareBuffer(fCopyBuffer, kColorFormat, rect);
}

CDrawTools* TheDrawTools(IfMissing ifMissing) {
    return GetService().Get(ifMissing);
}

void ReloadDrawTools() {
    GetService().Recreate();
}

const CFont& FontForLayoutConstant(std::int32_t fontId) {
    const bool isKnown = 0 <= fontId && fontId < kFontCount;
    return TheDrawTools()->GetFont(isKnown ? FontId{fontId} : kFont_System);
}

}  // namespace Orvix
