#pragma once

namespace Project {

// A level is the value of a sample. The host's 16-bit levels, here called deep, run from 0 to 32768.
inline constexpr int kLevelCount = 256;
inline constexpr int kMaxLevel = kLevelCount - 1;
inline constexpr int kMaxDeepLevel = 32768;
inline constexpr int kDeepLevelsPerLevel = kMaxDeepLevel / kLevelCount;

enum class SampleDepth { Eight, Sixteen };

constexpr SampleDepth DepthOfBits(int bitsPerSample) {
    return bitsPerSample == 16 ? SampleDepth::Sixteen : SampleDepth::Eight;
}

/// The middle of a level, on the response curve's scale of 0 to 1.
constexpr float NormalizeLevel(int level) {
    return (static_cast<float>(level) + 0.5f) / kLevelCount;
}

/// The 8-bit levels of an exposure that are neither lost in noise nor clipped.
struct LevelRange {
    int low = 0;
    int high = kMaxLevel;

    constexpr bool Contains(int level) const { return low <= level && level <= high; }
    /// 0 at the low end and 1 at the high end.
    constexpr float GetPosition(int level) const {
        return static_cast<float>(level - low) / static_cast<float>(high - low);
    }
};

}  // namespace Project
