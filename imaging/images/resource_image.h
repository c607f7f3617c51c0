#pragma once

#include "imaging/pixmaps/memory_pixmap.h"

#include <cstdint>
#include <memory>

namespace Orvix {

enum class ImageScale { Normal, Double };

/// A picture as a cheap value: an 8-bit pixmap of normal resolution, one of double resolution, both or neither.
/// Copies share the pixels until one of them is changed.
class CResourceImage {
public:
    CResourceImage() = default;
    explicit CResourceImage(std::unique_ptr<CMemoryPixmap> normal, std::unique_ptr<CMemoryPixmap> doubled = nullptr)
        : fNormal(std::move(normal)), fDoubled(std::move(doubled)) {}
    /// One of the module's flat images. Empty when the name is null or there is no such resource.
    static CResourceImage LoadFromResource(const char* name);

    // These load a PNG resource as the normal pixmap; false when there is none. Damaged data throws.
    bool LoadById(const char* type, std::uint16_t id);
    bool LoadByName(const char* type, const char* name);

    bool IsEmpty() const { return !fNormal && !fDoubled; }
    void Reset() { *this = {}; }

    /// In pixels of normal resolution.
    IntPoint GetSize() const;
    int GetWidth() const { return GetSize().x; }
    int GetHeight() const { return GetSize().y; }

    /// The normal pixmap, which may be null, stands in for a missing double one.
    const CMemoryPixmap* GetPixmapForScale(ImageScale scale) const;

    /// Multiplies the alpha, where there is any, by 0 to 1. Answers whether there is a double-resolution pixmap.
    bool FadeAlpha(double factor);

private:
    std::shared_ptr<CMemoryPixmap> fNormal;
    std::shared_ptr<CMemoryPixmap> fDoubled;
};

}  // namespace Orvix
