#pragma once

#include "core/host_interface/properties.h"
#include "core/host_link/host_records.h"
#include "core/text/str.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Orvix {

/// The host's callbacks as plain functions. Where the host lacks one, the function does nothing and answers 0, null,
/// false or none, unless it says otherwise. What throws, throws a CLumetraError. A base of CLumetraPlugin.
class CHostServices : public CHostRecords {
public:
    using VersionNumbers = std::array<std::int32_t, 6>;

    // Handles.

    /// Throws when the host gives none, or could not take it back.
    Lumetra::Handle NewHandle(std::int32_t size) const;
    void DisposeHandle(Lumetra::Handle handle) const;
    void DisposeRegularHandle(Lumetra::Handle handle) const;
    std::int32_t GetHandleSize(Lumetra::Handle handle) const;
    /// Throws the host's refusal.
    void SetHandleSize(Lumetra::Handle handle, std::int32_t size) const;
    void* LockHandle(Lumetra::Handle handle, Lumetra::MoveHigh moveHigh = Lumetra::MoveHigh::No) const;
    void UnlockHandle(Lumetra::Handle handle) const;
    void RecoverSpace(std::int32_t size) const;

    // Buffers.

    /// Throws when the host gives none.
    Lumetra::Buffer AllocateBuffer(std::int32_t size) const;
    void* LockBuffer(Lumetra::Buffer buffer, Lumetra::MoveHigh moveHigh = Lumetra::MoveHigh::No) const;
    void UnlockBuffer(Lumetra::Buffer buffer) const;
    void FreeBuffer(Lumetra::Buffer buffer) const;
    std::int32_t GetBufferSpaceAvailable() const;
    /// A wish, which the host may ignore.
    void ReserveBufferSpace(std::int32_t size) const;

    // The document's resources.

    std::int16_t CountResources(Lumetra::Code type) const;
    Lumetra::Handle GetResource(Lumetra::Code type, std::int16_t index) const;
    void DeleteResource(Lumetra::Code type, std::int16_t index) const;
    /// Throws the host's refusal.
    void AddResource(Lumetra::Code type, Lumetra::Handle data) const;

    // Properties. The setters answer whether the host took the value.

    std::optional<std::intptr_t> GetSimpleProperty(const Lumetra::Property& property) const;
    bool SetSimpleProperty(const Lumetra::Property& property, std::intptr_t value) const;
    /// The caller disposes of the handle.
    Lumetra::Handle GetComplexProperty(const Lumetra::Property& property) const;
    bool SetComplexProperty(const Lumetra::Property& property, Lumetra::Handle value) const;

    CStr GetHostVersionText() const;
    std::optional<VersionNumbers> GetHostVersionNumbers() const;
    /// The low byte of each is a drive number, 1 for A:.
    std::vector<std::uint32_t> GetScratchVolumes() const;
    /// 16384 when the host does not say.
    std::int32_t GetTileSize() const;
    bool HasPlipProperty() const;
    void SetHostBusy() const;
    void SetHostIdle() const;

    // The application around the plug-in.

    HWND GetHostMainWindow() const;
    bool IsFeatureAvailable(const char* name) const;
    void ReportUsageA(const char* event) const;
    void ReportUsageB(const char* event, const char* detail) const;
    void ReportUsageC(const char* event, std::int32_t amount) const;
    /// Has the host draw `area` of the pixels at the context's (0, 0).
    void DisplayPixels(const Lumetra::PixelRecord& pixels, const Lumetra::Rect32& area, HDC dc) const;

protected:
    CHostServices() = default;
    ~CHostServices() = default;

private:
    std::optional<std::string> ReadPropertyBytes(const Lumetra::Property& property) const;
};

}  // namespace Orvix
