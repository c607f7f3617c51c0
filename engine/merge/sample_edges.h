#pragma once

#include "engine/merge/float4.h"
#include "engine/merge/merge_tables.h"
#include "engine/merge/reference_agreement.h"
#include "imaging/pixmaps/basic_pixmap.h"

#include <emmintrin.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace Project {

/// Which pixels of a run of an image have a neighbour, in the 3 x 3 square around them, whose sample lies farther from
/// theirs than noise takes a sample in some channel: the pixels on an edge. Only there can frames that stand a fraction
/// of a pixel apart see different mixes of the scene; elsewhere a difference is what it seems. Sixteen or eight pixels
/// are compared at a time, so the whole reference can be looked at for the price of a fraction of the merge. Owns a
/// copy of the rows that it compares.
template <class Sample, std::size_t kChannels>
class PSampleEdges {
public:
    /// For runs of up to `runWidth` pixels.
    explicit PSampleEdges(int runWidth)
        : fPadded(3 * RowLength(runWidth)), fEdges(static_cast<std::size_t>(runWidth + kLanes)) {}

    /// Looks at the `width` pixels from `start` on its row of `image`.
    void Find(const Orvix::CBasicPixmap& image, Orvix::IntPoint start, int width) {
        std::fill(fEdges.begin(), fEdges.end(), 0);
        for (std::size_t c = 0; c < kChannels; ++c) {
            for (int row = 0; row < 3; ++row) {
                const int y = std::clamp(start.y + row - 1, 0, image.GetHeight() - 1);
                CopyPadded(image.GetRow<Sample>(static_cast<int>(c), y), start.x, width,
                           fPadded.data() + row * RowLength(width));
            }
            MarkEdges(width);
        }
    }

    /// Of the pixel `offset` from the start of the run that Find looked at last.
    bool IsEdge(int offset) const { return fEdges[static_cast<std::size_t>(offset)] != 0; }

    /// Of the four pixels from `offset` on, one in each lane.
    Mask4 GetEdges(int offset) const {
        std::int32_t bytes;
        std::memcpy(&bytes, fEdges.data() + offset, sizeof(bytes));
        const __m128i zero = _mm_setzero_si128();
        const __m128i lanes = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(bytes), zero), zero);
        return Mask4(_mm_castsi128_ps(_mm_cmpgt_epi32(lanes, zero)));
    }

private:
    static constexpr int kLanes = static_cast<int>(sizeof(__m128i) / sizeof(Sample));
    /// Table entries, as GetTableEntry gives them, differ by this much at most where only noise tells them apart.
    static constexpr int kNoise = kNoiseLevels * (sizeof(Sample) == 1 ? 1 : (kMaxDeepLevel + 1) / kLevelCount);

    /// One pixel of either side and room for a whole vector past the end.
    static std::size_t RowLength(int width) { return static_cast<std::size_t>(width) + 2 + kLanes; }

    /// The samples from `x - 1` to `x + width`, those beyond the row's ends repeating its first or last.
    static void CopyPadded(std::span<const Sample> row, int x, int width, Sample* padded) {
        const int last = static_cast<int>(row.size()) - 1;
        padded[0] = row[static_cast<std::size_t>(std::max(x - 1, 0))];
        std::memcpy(padded + 1, row.data() + x, static_cast<std::size_t>(width) * sizeof(Sample));
        padded[width + 1] = row[static_cast<std::size_t>(std::min(x + width, last))];
    }

    /// As GetTableEntry, which takes every deep sample above white to white.
    static __m128i Clamp(__m128i samples) {
        if constexpr (sizeof(Sample) == 1) {
            return samples;
        } else {
            return _mm_sub_epi16(samples, _mm_subs_epu16(samples, _mm_set1_epi16(static_cast<short>(kMaxDeepLevel))));
        }
    }

    static __m128i Load(const Sample* samples) {
        return Clamp(_mm_loadu_si128(reinterpret_cast<const __m128i*>(samples)));
    }

    /// How far each lane of `a` lies above `b`, and 0 where it does not.
    static __m128i Above(__m128i a, __m128i b) {
        if constexpr (sizeof(Sample) == 1) {
            return _mm_subs_epu8(a, b);
        } else {
            return _mm_subs_epu16(a, b);
        }
    }

    void MarkEdges(int width) {
        const std::size_t length = RowLength(width);
        const Sample* padded = fPadded.data();
        const __m128i noise = std::is_same_v<Sample, std::uint8_t> ? _mm_set1_epi8(static_cast<char>(kNoise))
                                                                   : _mm_set1_epi16(static_cast<short>(kNoise));
        for (int x = 0; x < width; x += kLanes) {
            const __m128i centre = Load(padded + length + x + 1);
            __m128i beyond = _mm_setzero_si128();
            for (int row = 0; row < 3; ++row) {
                for (int dx = 0; dx < 3; ++dx) {
                    const __m128i neighbour = Load(padded + row * length + x + dx);
                    const __m128i apart = _mm_or_si128(Above(neighbour, centre), Above(centre, neighbour));
                    beyond = _mm_or_si128(beyond, Above(apart, noise));
                }
            }
            Mark(beyond, x);
        }
    }

    /// Sets the byte of each pixel from `x` on whose lane of `beyond` is not 0.
    void Mark(__m128i beyond, int x) {
        const __m128i zero = _mm_setzero_si128();
        std::uint8_t* edges = fEdges.data() + x;
        if constexpr (sizeof(Sample) == 1) {
            const __m128i marked = _mm_andnot_si128(_mm_cmpeq_epi8(beyond, zero), _mm_set1_epi8(1));
            const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(edges));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(edges), _mm_or_si128(before, marked));
        } else {
            const __m128i marked = _mm_andnot_si128(_mm_cmpeq_epi16(beyond, zero), _mm_set1_epi16(1));
            const __m128i bytes = _mm_packus_epi16(marked, zero);
            const __m128i before = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(edges));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(edges), _mm_or_si128(before, bytes));
        }
    }

    std::vector<Sample> fPadded;
    /// By pixel of the run, and a vector's width beyond it.
    std::vector<std::uint8_t> fEdges;
};

}  // namespace Project
