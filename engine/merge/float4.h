#pragma once

#include <emmintrin.h>
#include <cstring>

namespace Project {

/// The outcome of a comparison in each of four lanes.
class Mask4 {
public:
    Mask4() : fLanes(_mm_setzero_ps()) {}
    explicit Mask4(__m128 lanes) : fLanes(lanes) {}

    bool IsAll() const { return _mm_movemask_ps(fLanes) == 0b1111; }
    bool IsAny() const { return _mm_movemask_ps(fLanes) != 0; }
    bool IsSet(int lane) const { return (_mm_movemask_ps(fLanes) >> lane & 1) != 0; }

    friend Mask4 operator&(Mask4 a, Mask4 b) { return Mask4(_mm_and_ps(a.fLanes, b.fLanes)); }
    friend Mask4 operator|(Mask4 a, Mask4 b) { return Mask4(_mm_or_ps(a.fLanes, b.fLanes)); }
    Mask4 operator~() const { return Mask4(_mm_xor_ps(fLanes, _mm_castsi128_ps(_mm_set1_epi32(~0)))); }

private:
    friend class Float4;

    __m128 fLanes;
};

/// Four floats in one SSE2 register. Every operation rounds each lane exactly as it would round a float.
class Float4 {
public:
    static constexpr int kLaneCount = 4;

    struct Pairs;
    struct Quads;

    Float4() : fLanes(_mm_setzero_ps()) {}
    /// The same value in every lane.
    Float4(float value) : fLanes(_mm_set1_ps(value)) {}

    static Float4 Load(const float* values) { return _mm_loadu_ps(values); }
    static Float4 Set(float lane0, float lane1, float lane2, float lane3) {
        return _mm_setr_ps(lane0, lane1, lane2, lane3);
    }
    /// Reads two adjacent floats for each lane.
    static Pairs LoadPairs(const void* lane0, const void* lane1, const void* lane2, const void* lane3);
    /// Reads four adjacent floats for each lane.
    static Quads LoadQuads(const void* lane0, const void* lane1, const void* lane2, const void* lane3);
    /// Writes the first `kCount` lanes.
    template <int kCount>
    void Store(float* values) const {
        static_assert(kCount <= kLaneCount);
        std::memcpy(values, &fLanes, kCount * sizeof(float));
    }
    /// Writes twelve floats: lane 0 of all three, then lane 1, and so on.
    static void StoreTriples(Float4 a, Float4 b, Float4 c, float* values);

    /// 0 in the other lanes.
    Float4 Where(Mask4 mask) const { return _mm_and_ps(fLanes, mask.fLanes); }
    /// `other` in the lanes of the mask.
    Float4 Replace(Mask4 mask, Float4 other) const {
        return _mm_or_ps(other.Where(mask).fLanes, _mm_andnot_ps(mask.fLanes, fLanes));
    }

    Float4& operator+=(Float4 other) { return *this = *this + other; }
    Float4& operator*=(Float4 other) { return *this = *this * other; }
    friend Float4 operator+(Float4 a, Float4 b) { return _mm_add_ps(a.fLanes, b.fLanes); }
    friend Float4 operator-(Float4 a, Float4 b) { return _mm_sub_ps(a.fLanes, b.fLanes); }
    friend Float4 operator*(Float4 a, Float4 b) { return _mm_mul_ps(a.fLanes, b.fLanes); }
    friend Float4 operator/(Float4 a, Float4 b) { return _mm_div_ps(a.fLanes, b.fLanes); }
    friend Float4 Min(Float4 a, Float4 b) { return _mm_min_ps(a.fLanes, b.fLanes); }
    friend Float4 Max(Float4 a, Float4 b) { return _mm_max_ps(a.fLanes, b.fLanes); }
    /// Towards 0, to a whole number.
    friend Float4 Truncate(Float4 a) { return _mm_cvtepi32_ps(_mm_cvttps_epi32(a.fLanes)); }
    /// Of whole numbers from 0 to 32767 packed two to a lane, in its halves: the larger of each half.
    friend Float4 MaxOfHalves(Float4 a, Float4 b) {
        return _mm_castsi128_ps(_mm_max_epi16(_mm_castps_si128(a.fLanes), _mm_castps_si128(b.fLanes)));
    }
    /// Of whole numbers packed so: the lower half of each lane, and the upper.
    friend Float4 GetLowerHalves(Float4 a) {
        return _mm_cvtepi32_ps(_mm_and_si128(_mm_castps_si128(a.fLanes), _mm_set1_epi32(0xffff)));
    }
    friend Float4 GetUpperHalves(Float4 a) { return _mm_cvtepi32_ps(_mm_srli_epi32(_mm_castps_si128(a.fLanes), 16)); }
    /// Of positive values, about log2 in sixty-fourths, as whole numbers: read straight from the exponent and the top
    /// six bits of the mantissa, so exact at powers of two and linear between them.
    friend Float4 GetSixtyFourthsOfAStop(Float4 a) {
        const __m128i steps = _mm_srli_epi32(_mm_castps_si128(a.fLanes), kMantissaBits - kStepBits);
        return _mm_cvtepi32_ps(_mm_sub_epi32(steps, _mm_set1_epi32(kExponentBias << kStepBits)));
    }
    friend Mask4 operator<(Float4 a, Float4 b) { return Mask4(_mm_cmplt_ps(a.fLanes, b.fLanes)); }
    friend Mask4 operator>(Float4 a, Float4 b) { return b < a; }
    friend Mask4 operator<=(Float4 a, Float4 b) { return Mask4(_mm_cmple_ps(a.fLanes, b.fLanes)); }
    friend Mask4 operator>=(Float4 a, Float4 b) { return b <= a; }
    friend Mask4 operator==(Float4 a, Float4 b) { return Mask4(_mm_cmpeq_ps(a.fLanes, b.fLanes)); }

private:
    static constexpr int kMantissaBits = 23;
    static constexpr int kStepBits = 6;
    static constexpr int kExponentBias = 127;

    Float4(__m128 lanes) : fLanes(lanes) {}

    static __m128 LoadTwoPairs(const void* low, const void* high) {
        const __m128 lowHalf = _mm_castsi128_ps(_mm_loadl_epi64(static_cast<const __m128i*>(low)));
        return _mm_loadh_pi(lowHalf, static_cast<const __m64*>(high));
    }

    __m128 fLanes;
};

struct Float4::Pairs {
    Float4 first;
    Float4 second;
};

inline Float4::Pairs Float4::LoadPairs(const void* lane0, const void* lane1, const void* lane2, const void* lane3) {
    const __m128 low = LoadTwoPairs(lane0, lane1);
    const __m128 high = LoadTwoPairs(lane2, lane3);
    return {_mm_shuffle_ps(low, high, _MM_SHUFFLE(2, 0, 2, 0)), _mm_shuffle_ps(low, high, _MM_SHUFFLE(3, 1, 3, 1))};
}

struct Float4::Quads {
    Float4 first;
    Float4 second;
    Float4 third;
    Float4 fourth;
};

inline Float4::Quads Float4::LoadQuads(const void* lane0, const void* lane1, const void* lane2, const void* lane3) {
    __m128 first = _mm_loadu_ps(static_cast<const float*>(lane0));
    __m128 second = _mm_loadu_ps(static_cast<const float*>(lane1));
    __m128 third = _mm_loadu_ps(static_cast<const float*>(lane2));
    __m128 fourth = _mm_loadu_ps(static_cast<const float*>(lane3));
    _MM_TRANSPOSE4_PS(first, second, third, fourth);
    return {first, second, third, fourth};
}

inline void Float4::StoreTriples(Float4 a, Float4 b, Float4 c, float* values) {
    const __m128 a0a2b0b2 = _mm_shuffle_ps(a.fLanes, b.fLanes, _MM_SHUFFLE(2, 0, 2, 0));
    const __m128 b1b3c1c3 = _mm_shuffle_ps(b.fLanes, c.fLanes, _MM_SHUFFLE(3, 1, 3, 1));
    const __m128 c0c2a1a3 = _mm_shuffle_ps(c.fLanes, a.fLanes, _MM_SHUFFLE(3, 1, 2, 0));
    _mm_storeu_ps(values, _mm_shuffle_ps(a0a2b0b2, c0c2a1a3, _MM_SHUFFLE(2, 0, 2, 0)));
    _mm_storeu_ps(values + kLaneCount, _mm_shuffle_ps(b1b3c1c3, a0a2b0b2, _MM_SHUFFLE(3, 1, 2, 0)));
    _mm_storeu_ps(values + 2 * kLaneCount, _mm_shuffle_ps(c0c2a1a3, b1b3c1c3, _MM_SHUFFLE(3, 1, 3, 1)));
}

}  // namespace Project
