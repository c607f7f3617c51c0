#pragma once

#include "host/images/float_map.h"
#include "host/sample/sample_scene.h"
#include "host/session/session.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace Project {

/// A session with a temporary folder of its own. It fails the test unless, by its end, the plug-in has given back all
/// that it took from the host, and has left no file but the one that its results name.
class WatchedSession : private Orvix::TemporaryFolder, public StandIn::Session {
public:
    WatchedSession(Lumetra::EntryPoint& entryPoint, const StandIn::Command& command) : Session(entryPoint, command) {
        SetTemporaryFolder(GetPath());
    }
    ~WatchedSession() {
        EXPECT_EQ(GetHoldings(), StandIn::Holdings{});
        const std::filesystem::recursive_directory_iterator entries{GetPath()};
        const auto isFile = [](const auto& entry) { return entry.is_regular_file(); };
        EXPECT_EQ(std::count_if(begin(entries), end(entries), isFile), GetResultPath().empty() ? 0 : 1);
    }

    const Orvix::TemporaryFolder& GetFolder() const { return *this; }
};

/// Five exposures of the sample scene, brightest first, 96 by 64 pixels.
inline std::vector<StandIn::Exposure> MakeSmallBracket(const StandIn::Camera& camera = {}) {
    return PhotographBracket(StandIn::RenderSampleScene(96, 64), camera);
}

/// How far apart two maps of the same size lie at the pixel where they differ most, in stops.
inline double LargestRatioInStops(const StandIn::FloatMap& a, const StandIn::FloatMap& b) {
    double largest = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        for (int channel = 0; channel < 3; ++channel)
            largest = std::max(largest, std::fabs(std::log2(double{a.pixels[i][channel]} / b.pixels.at(i)[channel])));
    }
    return largest;
}

}  // namespace Project
