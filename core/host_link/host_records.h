#pragma once

#include "core/host_interface/application_suites.h"
#include "core/host_interface/channel_ports_suite.h"
#include "core/host_interface/filter_block.h"
#include "core/host_interface/text_suites.h"
#include "core/host_link/suite_cache.h"

namespace Orvix {

/// What the host has handed over with its call, and the suites that it leads to. Whatever the host left out reads as
/// null or false. The lowest base of CLumetraPlugin.
class CHostRecords {
public:
    /// Null until the first selector other than About.
    Lumetra::FilterBlock* GetParamBlock() const { return fBlock; }

    const Lumetra::BufferProcs* GetBufferProcs() const { return GetFields().bufferProcs; }
    const Lumetra::ResourceProcs* GetResourceProcs() const { return GetFields().resourceProcs; }
    const Lumetra::HandleProcs* GetHandleProcs() const { return GetFields().handleProcs; }
    const Lumetra::PropertyProcs* GetPropertyProcs() const { return GetFields().propertyProcs; }
    const Lumetra::TableHeader* GetChannelPortProcs() const { return GetFields().channelPortProcs; }
    Lumetra::AbortProc GetAbortProc() const { return GetFields().abortProc; }
    Lumetra::ProgressProc GetProgressProc() const { return GetFields().progressProc; }
    Lumetra::DisplayProc GetDisplayProc() const { return GetFields().displayProc; }
    Lumetra::DescriptorParams* GetDescriptorParams() const { return GetFields().descriptorParams; }
    const Lumetra::DocumentRecord* GetDocumentInfo() const { return GetFields().document; }
    const void* GetHostProc() const { return GetFields().hostProc; }
    const void* GetHostTableA() const { return GetFields().hostTableA; }
    const void* GetHostTableB() const { return GetFields().hostTableB; }
    const void* GetHostTableC() const { return GetFields().hostTableC; }
    const void* GetHostTableD() const { return GetFields().hostTableD; }
    const void* GetInfoRecord() const { return fBlock ? fBlock->infoRecord : nullptr; }
    std::int32_t GetBufferSpace() const { return GetFields().bufferSpace; }
    std::uint32_t GetFreeSpace() const { return GetFields().maxSpace; }

    // Without a parameter block, these three come from the About record.
    const Lumetra::PlatformData* GetPlatformData() const { return GetCommonFields().platformData; }
    const Lumetra::BasicSuite* GetBasicSuite() const { return GetCommonFields().basicSuite; }
    Lumetra::PluginRef GetPluginRef() const { return GetCommonFields().pluginRef; }

    /// One of the framework's suites (see fSuites), held until this object dies.
    template <class Suite>
    const Suite* GetHostSuite() const {
        return fSuites.Get<Suite>(GetBasicSuite());
    }

    bool HasHostTableB() const { return GetHostTableB() != nullptr; }
    bool HasHostTableC() const { return GetHostTableC() != nullptr; }
    bool HasDisplayProc() const { return GetDisplayProc() != nullptr; }
    bool HasBufferSpaceProc() const;
    bool HasFullHandleProcs() const;
    bool HasFullResourceProcs() const;
    bool HasFullPropertyProcs() const;
    bool HasDocumentAccess() const;

    bool HasLargeDocumentRecord() const { return GetFields().largeDocument != nullptr; }
    bool IsLargeDocument() const;
    /// Tells the host whether the plug-in uses 32-bit coordinates.
    void SetLargeDocument(bool isLarge);

    bool IsSilentPlay() const;
    bool CanReadDescriptor() const;
    bool CanWriteDescriptor() const;

protected:
    CHostRecords() = default;
    ~CHostRecords() = default;

    void SetParamBlock(Lumetra::FilterBlock* block) { fBlock = block; }
    void SetAboutRecord(const Lumetra::AboutRecord* record) { fAbout = record ? *record : Lumetra::AboutRecord{}; }
    /// The parameter block, or one of zeros.
    const Lumetra::FilterBlock& GetFields() const { return fBlock ? *fBlock : kEmptyBlock; }

private:
    static constexpr Lumetra::FilterBlock kEmptyBlock{};

    /// By value: choosing between two fields would refer to one of the block's, which may be misaligned.
    Lumetra::AboutRecord GetCommonFields() const {
        return fBlock ? Lumetra::AboutRecord{fBlock->platformData, fBlock->basicSuite, fBlock->pluginRef} : fAbout;
    }

    Lumetra::FilterBlock* fBlock = nullptr;
    Lumetra::AboutRecord fAbout;
    mutable CSuiteCache<Lumetra::ChannelPortsSuite, Lumetra::RapidpaneSuite3, Lumetra::PaletteSuite,
                        Lumetra::WorvelSuite, Lumetra::WorvelDictionarySuite, Lumetra::UIHooksSuite, Lumetra::HelpSuite,
                        Lumetra::FeatureSuite, Lumetra::BeaconrySuite>
        fSuites;
};

}  // namespace Orvix
