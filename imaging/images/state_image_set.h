#pragma once

#include "imaging/images/resource_image.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace Orvix {

/// The looks of a control, numbered from 0.
enum class ImageState { Normal, Pressed, Rollover, Inactive, Disabled, DisabledInactive };

/// What decides the look of a control: `{.enabled = IsEnabled(), .pressed = fIsDown}`.
struct ImageConditions {
    bool enabled = true;
    bool active = true;
    bool pressed = false;
    bool rollover = false;

    ImageState GetState() const;
};

/// The images of a control in all its states, from the PNG resources of one name or id. A state without a resource of
/// its own takes the image of a related one.
class CStateImageSet {
public:
    static CStateImageSet LoadStatesById(std::uint16_t id);
    static CStateImageSet LoadStatesByName(const char* name);

    /// A number that is no state counts as the normal one.
    const CResourceImage& GetImage(ImageState state) const;

private:
    static constexpr std::size_t kStateCount = static_cast<std::size_t>(ImageState::DisabledInactive) + 1;

    /// `load` fills an image from a resource type, and answers whether there was a resource.
    explicit CStateImageSet(const std::function<bool(CResourceImage&, const char*)>& load);

    std::array<CResourceImage, kStateCount> fImages;
};

/// A state-image set as a cheap value: copies share the set, and loading into one leaves the others alone.
class CStateImageSetRef {
public:
    /// Every image is empty.
    CStateImageSetRef() = default;
    static CStateImageSetRef FromResourceName(const char* name);

    // Missing resources, or a null name, give empty images. Damaged data throws and leaves the set empty.
    void LoadById(std::uint16_t id);
    void LoadByName(const char* name);
    void ResetUnique() { fSet.reset(); }

    CResourceImage GetImageByIndex(ImageState state) const { return fSet ? fSet->GetImage(state) : CResourceImage{}; }
    CResourceImage GetImageForState(ImageConditions conditions) const { return GetImageByIndex(conditions.GetState()); }
    CResourceImage GetNormalImage() const { return GetImageByIndex(ImageState::Normal); }
    CResourceImage GetDisabledImage() const { return GetImageByIndex(ImageState::Disabled); }

    // Of the normal image.
    bool IsEmpty() const { return GetNormalImage().IsEmpty(); }
    IntPoint GetSize() const { return GetNormalImage().GetSize(); }
    int GetWidth() const { return GetSize().x; }
    int GetHeight() const { return GetSize().y; }

private:
    std::shared_ptr<const CStateImageSet> fSet;
};

}  // namespace Orvix
