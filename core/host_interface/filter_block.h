#pragma once

#include "core/host_interface/callback_tables.h"
#include "core/host_interface/display.h"
#include "core/host_interface/document.h"
#include "core/host_interface/entry.h"
#include "core/host_interface/image_mode.h"

namespace Lumetra {

/// True when the user wants to cancel.
using AbortProc = Proc<Boolean()>;
using ProgressProc = Proc<void(std::int32_t done, std::int32_t total)>;

enum class PlayMode : std::int16_t { WithDialog = 1, Silent = 2 };

/// How the command is played, and its parameters (command_keys.h).
struct DescriptorParams {
    std::int16_t version{};
    PlayMode playMode{};
    /// A flattened descriptor that the host owns. It brings the parameters in; at the end of Start the plug-in stores
    /// the results' handle here, and the host disposes of both.
    Handle descriptor{};
    // Callback tables of which the plug-in reads only the counts: it uses the descriptor suite instead.
    const TableHeader* readProcs{};
    const TableHeader* writeProcs{};
};
static_assert(offsetof(DescriptorParams, playMode) == 0x02);
static_assert(offsetof(DescriptorParams, descriptor) == 0x08);

/// The 32-bit twins of the filter block's 16-bit coordinates.
struct LargeDocumentRecord {
    /// Written by the plug-in: nonzero when it uses these coordinates.
    std::int32_t inUse{};
    std::byte reserved04[0x08]{};
    Rect32 filterRect{};
    std::byte reserved1C[0x30]{};
    Point32 floatPosition{};
};
static_assert(offsetof(LargeDocumentRecord, filterRect) == 0x0C);
static_assert(offsetof(LargeDocumentRecord, floatPosition) == 0x4C);

#pragma pack(push, 4)
/// What the host passes with every selector but About. Any pointer may be null.
/// Some pointers are misaligned: read and assign the fields, but never take a reference or a pointer to one.
struct FilterBlock {
    std::byte reserved000[0x04]{};
    AbortProc abortProc{};
    ProgressProc progressProc{};
    std::byte reserved014[0x0E]{};
    Rect16 filterRect{};
    std::byte reserved02A[0x0E]{};
    /// In bytes: what the host can spare before Prepare, what the plug-in will use after it.
    std::uint32_t maxSpace{};
    /// Written in Prepare: how much of `maxSpace` will be allocated as buffers.
    std::int32_t bufferSpace{};
    std::byte reserved040[0x30]{};
    Boolean isFloating{};
    std::byte reserved071[0x01]{};
    /// Cleared by the plug-in in Start.
    Boolean byteFlag{};
    std::byte reserved073[0x1D]{};
    Code hostSignature{};
    const void* hostProc{};
    ImageMode imageMode{};
    std::byte reserved09E[0x02]{};
    // In pixels per inch.
    Fixed horizontalResolution{};
    Fixed verticalResolution{};
    Point16 floatPosition{};
    std::byte reserved0AC[0x04]{};
    std::byte infoRecord[0x28]{};
    const PlatformData* platformData{};
    const BufferProcs* bufferProcs{};
    const ResourceProcs* resourceProcs{};
    const void* hostTableA{};
    DisplayProc displayProc{};
    const HandleProcs* handleProcs{};
    std::byte reserved108[0x10]{};
    const void* hostTableB{};
    std::byte reserved120[0x20]{};
    const void* hostTableC{};
    std::byte reserved148[0x38]{};
    const void* hostTableD{};
    const PropertyProcs* propertyProcs{};
    std::byte reserved190[0x20]{};
    DescriptorParams* descriptorParams{};
    std::byte reserved1B8[0x08]{};
    /// Only its presence counts: the plug-in uses the channel-ports suite.
    const TableHeader* channelPortProcs{};
    const DocumentRecord* document{};
    const BasicSuite* basicSuite{};
    PluginRef pluginRef{};
    std::byte reserved1E0[0x18]{};
    LargeDocumentRecord* largeDocument{};
};
#pragma pack(pop)
static_assert(offsetof(FilterBlock, abortProc) == 0x004);
static_assert(offsetof(FilterBlock, progressProc) == 0x00C);
static_assert(offsetof(FilterBlock, filterRect) == 0x022);
static_assert(offsetof(FilterBlock, maxSpace) == 0x038);
static_assert(offsetof(FilterBlock, bufferSpace) == 0x03C);
static_assert(offsetof(FilterBlock, isFloating) == 0x070);
static_assert(offsetof(FilterBlock, byteFlag) == 0x072);
static_assert(offsetof(FilterBlock, hostSignature) == 0x090);
static_assert(offsetof(FilterBlock, hostProc) == 0x094);
static_assert(offsetof(FilterBlock, imageMode) == 0x09C);
static_assert(offsetof(FilterBlock, horizontalResolution) == 0x0A0);
static_assert(offsetof(FilterBlock, verticalResolution) == 0x0A4);
static_assert(offsetof(FilterBlock, floatPosition) == 0x0A8);
static_assert(offsetof(FilterBlock, infoRecord) == 0x0B0);
static_assert(offsetof(FilterBlock, platformData) == 0x0D8);
static_assert(offsetof(FilterBlock, bufferProcs) == 0x0E0);
static_assert(offsetof(FilterBlock, resourceProcs) == 0x0E8);
static_assert(offsetof(FilterBlock, hostTableA) == 0x0F0);
static_assert(offsetof(FilterBlock, displayProc) == 0x0F8);
static_assert(offsetof(FilterBlock, handleProcs) == 0x100);
static_assert(offsetof(FilterBlock, hostTableB) == 0x118);
static_assert(offsetof(FilterBlock, hostTableC) == 0x140);
static_assert(offsetof(FilterBlock, hostTableD) == 0x180);
static_assert(offsetof(FilterBlock, propertyProcs) == 0x188);
static_assert(offsetof(FilterBlock, descriptorParams) == 0x1B0);
static_assert(offsetof(FilterBlock, channelPortProcs) == 0x1C0);
static_assert(offsetof(FilterBlock, document) == 0x1C8);
static_assert(offsetof(FilterBlock, basicSuite) == 0x1D0);
static_assert(offsetof(FilterBlock, pluginRef) == 0x1D8);
static_assert(offsetof(FilterBlock, largeDocument) == 0x1F8);

}  // namespace Lumetra
