#pragma once

#include "core/base/flags.h"
#include "core/host_link/host_palettes.h"
#include "core/host_link/host_services.h"
#include "core/host_link/host_translator.h"
#include "core/process/process.h"

#include <optional>

namespace Orvix {

class IVirtualHeapLink;

using PluginOptions = Flags<struct PluginOptionsTag>;
/// The host's palettes are hidden while the plug-in is started.
inline constexpr PluginOptions kPlugin_HidePalettes{0x1};
/// Means nothing to the framework: see GetOptionFlag.
inline constexpr PluginOptions kPlugin_OptionFlag{0x2};

/// The process of a plug-in of any kind: it lives in the host's window, speaks the host's language and knows which
/// host that is. There is one at a time.
class CLumetraPlugin : public CHostServices, public CProcess {
public:
    /// How the memory that the host offers is used, in bytes.
    struct MemoryShares {
        /// For the virtual heap.
        std::uint32_t heap;
        std::uint32_t other;
    };

    explicit CLumetraPlugin(PluginOptions options = {});
    ~CLumetraPlugin() override;

    bool GetOptionFlag() const { return fOptions.Has(kPlugin_OptionFlag); }
    void SetOptionFlag(bool flag) { fOptions.Set(kPlugin_OptionFlag, flag); }

    /// As the host gives it; GetHostKind tells apart the hosts that share one.
    virtual Lumetra::Code GetHostSignature() const { return Lumetra::kSignature_Unknown; }
    Lumetra::Code GetHostKind() const;
    /// 0xB12 is 11.1.2.
    std::uint32_t GetHostVersion() const;
    bool IsLumetraHost() const { return GetHostKind() == Lumetra::kSignature_Lumetra; }
    bool IsTovyHost() const { return GetHostKind() == Lumetra::kSignature_Tovy; }
    bool IsZul9Host() const { return GetHostKind() == Lumetra::kSignature_Zul9; }
    bool IsYqwbHost() const { return GetHostKind() == Lumetra::kSignature_Yqwb; }
    bool IsLightHost() const;

    virtual bool IsDialogRequested() const;
    void HideHostPalettes() { fPalettes.Hide(); }
    void RestoreHostPalettes() { fPalettes.Restore(); }

    virtual void ShowAbout() {}

    HWND PassUpQuery() const override;
    CStr GetProcessName() const override;
    const WindowNaming& GetWindowNaming() const override;
    bool Translate(CStr& text) override;

protected:
    /// Shows the about box in a run that leaves the host's palettes and the tool tips alone.
    void OnAbout();
    void OnStart() override;
    void OnStop() override;

    /// None refuses to run in so little. By default, half each.
    virtual std::optional<MemoryShares> SplitHostMemory(std::uint32_t budget) const;
    /// Gives the virtual heap its memory limit and its scratch files.
    virtual void InstallVirtualHeap();
    /// The limit is half the physical memory, but at most `largestLimit` and in any case at least 32 MB.
    void SetUpVirtualHeap(IVirtualHeapLink& heap, std::int32_t largestLimit) const;

private:
    bool HidesPalettes() const { return fOptions.Has(kPlugin_HidePalettes) && !fIsShowingAbout; }
    Lumetra::Code IdentifyHost() const;
    std::uint32_t ReadHostVersion() const;

    PluginOptions fOptions;
    bool fIsShowingAbout = false;
    CHostPalettes fPalettes{*this};
    // Asked of the host when first needed; 0 until then.
    mutable Lumetra::Code fHostKind = 0;
    mutable std::uint32_t fHostVersion = 0;
    std::optional<CHostTranslator> fTranslator;
};

/// Null between runs.
CLumetraPlugin* CurrentPlugin();

}  // namespace Orvix
