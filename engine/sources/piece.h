#pragma once

#include "core/geometry/point.h"
#include "core/host_interface/types.h"
#include "core/text/str.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Project {

/// One source exposure as the host describes it. The plug-in object owns the records; the engine borrows them by index.
class LXPiece {
public:
    static constexpr std::int32_t kNotConnected = -1;

    /// Describes an image that has no record text.
    struct Description {
        std::int32_t kind = 0;
        std::int32_t depth = 8;
        std::int32_t reserved = 0;
        double aspectRatio = 1;
        Orvix::IntPoint size{};
        bool secondFlag = false;
    };

    LXPiece() = default;
    /// The image is in use, and its corners are those of its own rectangle.
    explicit LXPiece(const Description& description);

    /// Reads the text's first line: keys and values, each followed by a tab. A missing number counts as 0.
    void ParseRecord(std::string_view text);

    int GetWidth() const { return fImage.size.x; }
    int GetHeight() const { return fImage.size.y; }
    const Description& GetDescription() const { return fImage; }
    std::int32_t GetLayerID() const { return fLayerID; }
    std::int32_t GetConnectedTo() const { return fConnectedTo; }
    /// Where the record stood in the host's list, before the records were sorted.
    int GetListPosition() const { return fListPosition; }
    void SetListPosition(int position) { fListPosition = position; }

    /// What follows the last backslash of the display name.
    Orvix::CStr GetFullName() const;
    const std::string& GetCameraID() const { return fCameraID; }

    bool IsUsed() const { return fIsUsed; }
    void SetUsed(bool isUsed) { fIsUsed = isUsed; }

    /// In stops, larger for a brighter exposure. A setting of 0 is unknown and left out, so 0 says that none is known.
    double GetExposureValue() const;
    void SetExposure(double seconds) { fExposure = seconds; }
    /// An APEX value: 2 log2 of the f-number.
    void SetAperture(double apertureValue) { fAperture = apertureValue; }
    void SetISO(double speed) { fISOValue = speed; }

    /// The whole pixels around the corners, as far as 16 bits reach.
    Lumetra::Rect16 GetBounds() const;
    Orvix::RealPoint GetOrigin() const;
    /// Whether the corners are anything but an upright rectangle of the image's size.
    bool IsTransformed() const;

private:
    Description fImage;
    std::int32_t fLayerID = 0;
    std::int32_t fConnectedTo = kNotConnected;
    int fListPosition = 0;
    double fExposure = 0;
    double fAperture = 0;
    double fISOValue = 0;
    std::wstring fName;
    std::string fCameraID;
    /// Clockwise from the top left.
    std::array<Orvix::RealPoint, 4> fCorners{};
    bool fIsUsed = false;
};

}  // namespace Project
