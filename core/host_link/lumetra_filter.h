#pragma once

#include "core/geometry/point.h"
#include "core/host_link/lumetra_plugin.h"

#include <climits>
#include <optional>

namespace Orvix {

// Layer indexes that name something other than a layer.
inline constexpr int kLayer_Target = -1;
inline constexpr int kLayer_Merged = -2;
inline constexpr int kLayer_None = -5;

/// The process of a filter plug-in. The plug-in derives from it and overrides the Do... handlers;
/// HostSelectorDispatch makes it, calls it and deletes it.
class CLumetraFilter : public CLumetraPlugin {
public:
    struct ChannelDescriptors {
        /// The first of a list.
        const Lumetra::ChannelRecord* channels = nullptr;
        const Lumetra::ChannelRecord* transparency = nullptr;
    };

    using CLumetraPlugin::CLumetraPlugin;

    // One for each selector. A host code that the handler throws, as a CLumetraError or as a plain integer, is the
    // result; any other exception is reported and gives 1. They throw only when the reporter fails.

    Lumetra::Result CallAbout(const Lumetra::AboutRecord* record);
    Lumetra::Result CallParameters(Lumetra::FilterBlock* block);
    Lumetra::Result CallPrepare(Lumetra::FilterBlock* block);
    Lumetra::Result CallStart(Lumetra::FilterBlock* block);
    Lumetra::Result CallContinue(Lumetra::FilterBlock* block);
    Lumetra::Result CallFinish(Lumetra::FilterBlock* block);

    /// The one being handled, or handled last.
    std::optional<Lumetra::Selector> GetSelector() const { return fSelector; }
    /// Only in a run that began with Parameters.
    bool IsDialogRequested() const override { return fSawParameters && CLumetraPlugin::IsDialogRequested(); }
    Lumetra::Code GetHostSignature() const override { return GetFields().hostSignature; }
    void SetHostByteFlag(bool flag);

    // The image that is being filtered.

    int GetChannelCount() const { return Lumetra::GetImageFormat(GetFields().imageMode).channelCount; }
    int GetBitsPerChannel() const { return Lumetra::GetImageFormat(GetFields().imageMode).bitsPerChannel; }
    int GetBytesPerChannel() const { return GetBitsPerChannel() / CHAR_BIT; }
    /// The horizontal resolution.
    double GetHostFixedA() const;
    /// The vertical resolution.
    double GetHostFixedB() const;
    /// Where a floating selection lies; when there is none, relative to the filtered rectangle.
    IntPoint GetFloatOrigin() const;

    int GetLayerCount() const;
    /// Null when there is no such layer.
    const Lumetra::LayerRecord* GetLayer(int index) const;
    /// Of a layer, or of one of the kLayer_ indexes. Both null when there are none, or no way to read them.
    ChannelDescriptors FindChannelDescriptors(int layerIndex) const;

    const WindowNaming& GetWindowNaming() const override;

protected:
    // False gives the result 1, which ends the run unless it is Continue's.
    virtual bool DoParameters() { return true; }
    virtual bool DoPrepare() { return true; }
    virtual bool DoStart() { return false; }
    virtual bool DoContinue() { return true; }
    virtual void DoFinish() {}

    /// Only the first call does anything.
    void InstallVirtualHeap() override;

private:
    void Enter(Lumetra::Selector selector, Lumetra::FilterBlock* block);
    bool GoOnIf(bool succeeded);
    void NegotiateHostMemory();
    const Lumetra::LayerRecord* GetFirstLayer() const;

    std::optional<Lumetra::Selector> fSelector;
    bool fSawParameters = false;
    bool fIsHeapInstalled = false;
};

/// Null between runs.
CLumetraFilter* CurrentFilter();

}  // namespace Orvix
