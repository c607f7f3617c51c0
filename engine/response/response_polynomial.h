#pragma once

#include <utility>
#include <vector>

namespace Project {

/// A camera's response: the relative exposure that yields a level between 0 and 1, as a polynomial.
/// It holds any coefficients at all, as a file or a script may bring them; IsValidCurve tells the plausible ones.
class PResponsePolynomial {
public:
    PResponsePolynomial() = default;
    /// A coefficient's index is its power.
    explicit PResponsePolynomial(std::vector<float> coefficients) : fCoefficients(std::move(coefficients)) {}

    /// Exactly x to a whole exponent, a mix of the two powers around any other, and x itself up to 1.
    static PResponsePolynomial FromExponent(float exponent);
    /// x squared, for when nothing better is known.
    static PResponsePolynomial GetFallback() { return PResponsePolynomial({0, 0, 1}); }

    const std::vector<float>& GetCoefficients() const { return fCoefficients; }
    /// It takes two coefficients to make a curve.
    bool IsCurve() const { return fCoefficients.size() >= kLineCoefficientCount; }
    bool IsValidCurve() const;

    float Evaluate(float x) const;
    float EvaluateSlope(float x) const;
    /// The exponent of the nearest power law; 1 when there is none, and -1 when this is no curve.
    float EstimateGamma() const;

    /// Three fifths of `stored` and two fifths of this fitted curve, scaled to the height of `stored`.
    PResponsePolynomial BlendStoredCoefficients(const PResponsePolynomial& stored) const;

private:
    static constexpr std::size_t kLineCoefficientCount = 2;

    bool IsLine() const { return fCoefficients.size() == kLineCoefficientCount; }
    int GetDegree() const { return static_cast<int>(fCoefficients.size()) - 1; }
    float GetSum() const;

    std::vector<float> fCoefficients;
};

}  // namespace Project
