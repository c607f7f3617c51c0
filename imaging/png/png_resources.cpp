/*
 * Finds a resource by id or by name and hands its bytes to the PNG decoder; both loaders meet in
 * one helper, which turns an absent resource into null.
 */
#include "imaging/png/png_resources.h"

#include "core/resources/resource_file.h"
#include "imaging/png/png_decoder.h"

namespace Orvix {
namespace {

std::unique_ptr<CMemoryPixmap> DecodeResource(std::optional<CMemoryBlock> resource) {
    if (!resource) return nullptr;
    CBlockContainer file{*resource};
    return CPNGDecoder::DecodeFromStart(file);
}

}  // namespace

std::unique_ptr<CMemoryPixmap> LoadPNGResourceById(const char* type, std::uint16_t id) {
    return DecodeResource(CResourceFile{}.LoadResourceById(type, id));
}

std::unique_ptr<CMemoryPixmap> LoadPNGResourceByName(const char* type, const char* name) {
    // The name is tested first, so no CResourceFile is made for a null one.
    return name ? DecodeResource(CResourceFile{}.LoadResourceByName(type, name)) : nullptr;
}

}  // namespace Orvix
