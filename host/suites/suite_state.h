#pragma once

#include "core/host_interface/callback_tables.h"
#include "core/host_interface/document.h"
#include "core/host_interface/scripting_suites.h"
#include "host/images/image.h"
#include "host/scripting/descriptor.h"
#include "host/suites/call_log.h"
#include "host/suites/registry.h"
#include "host/toning/camera_colour.h"
#include "host/toning/key_light.h"
#include "host/toning/shadow_floor.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>

namespace StandIn {

/// How many the plug-in still holds of "handles", "descriptors", "lists", "references", "buffers" and of each suite by
/// its name, how many "locked handles" it has left locked, the host's own among them, and how many "misuses" (a double
/// free, a stale token) it has committed. Empty when all is well.
using Holdings = std::map<std::string, int>;

/// What a channel port stands for: one channel of an image.
struct Channel {
    std::shared_ptr<Image> image;
    int index;
};
using ChannelPorts = Registry<Lumetra::ChannelPort, Channel>;

/// The memory behind one of the host's handles.
struct HandleBlock {
    std::vector<std::byte> bytes{};
    std::optional<Descriptor> flattened{};
    int lockCount = 0;
    /// The plug-in may read it, but not dispose of it.
    bool isHosts = false;
};

/// What a list token stands for.
struct ListEntry {
    List values{};
    /// The descriptor that owns the list, or null when the plug-in does.
    Lumetra::Descriptor lender = nullptr;
};

/// What stands behind the suites and callback tables. Their procedures get no context, so one lives at a time.
struct SuiteState {
    /// Throws Failure while another lives.
    SuiteState();
    SuiteState(const SuiteState&) = delete;
    SuiteState& operator=(const SuiteState&) = delete;
    ~SuiteState();

    /// Null when none lives.
    static SuiteState* GetCurrent();

    Holdings GetHoldings() const;

    CallLog calls;
    int misuseCount = 0;
    std::map<std::string, int> acquiredSuites;

    ChannelPorts ports;
    Registry<Lumetra::Handle, HandleBlock> handles;
    Registry<Lumetra::Descriptor, Descriptor> descriptors;
    Registry<Lumetra::List, ListEntry> lists;
    Registry<Lumetra::Reference, std::monostate> references;
    /// By their addresses.
    std::map<void*, std::unique_ptr<std::byte[]>> buffers;

    /// UTF-8.
    std::string temporaryFolder;
    std::optional<std::int64_t> freeSpace;

    /// The width of the plug-in's document in pixels, against which the tone mapping measures the reduced copies that
    /// the plug-in previews; 0 for none.
    int documentWidth = 0;
    /// How the camera that took the document's photographs renders colour, which the preview's toning carries as the
    /// written picture's does.
    CameraColour camera;
    /// The darkest tone that the document's longest photograph shows, below which the toning goes to black; none when
    /// the photographs do not tell it.
    std::optional<ShadowFloor> shadowFloor;
    /// How bright the document's scene was at its key, which the preview's toning carries as the written picture's
    /// does; none when the photographs do not tell their exposures.
    std::optional<KeyLight> keyLight;

    /// Where the user's toning presets live, ending in a backslash; empty for the user's application data.
    std::wstring presetFolder;
    /// In place of the host's own dialogs: the name under which to save a preset, and the preset file to load.
    /// None when the user cancels.
    std::function<std::optional<std::string>()> askPresetName;
    std::function<std::optional<std::wstring>(const std::wstring& folder)> askPresetFile;
    /// What the list of preset names hands out; it lives until the suite's next call.
    std::vector<std::string> presetNames;
    std::vector<const char*> presetNameTexts;

    /// The names that the feature suite answers true for. No raw converter by default.
    std::set<std::string, std::less<>> features;
};

}  // namespace StandIn
