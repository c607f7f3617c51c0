/*
 * Picks the look of a control from its conditions and finds an image for each look. A set is
 * filled in the order of the table, with one attempt to load per state, and a state without a
 * resource copies the image of its fallback. Loading through a reference puts a new set in place
 * of the old one, so other holders of the old set keep it.
 */
#include "imaging/images/state_image_set.h"

namespace Orvix {
namespace {

constexpr double kInactiveOpacity = 0.4;

/// Each state comes after the one that it falls back on.
constexpr struct {
    ImageState state;
    const char* resourceType;
    ImageState fallBack;
} kFamilies[] = {
    {ImageState::Normal, "PICn", ImageState::Normal},     {ImageState::Pressed, "PICp", ImageState::Normal},
    {ImageState::Rollover, "PICr", ImageState::Normal},   {ImageState::Inactive, "PICi", ImageState::Normal},
    {ImageState::Disabled, "PICd", ImageState::Inactive}, {ImageState::DisabledInactive, "PICx", ImageState::Disabled},
};

}  // namespace

ImageState ImageConditions::GetState() const {
    // Being disabled outranks being inactive, and both outrank the mouse: pressed with active
    // false gives Inactive.
    if (!enabled) return active ? ImageState::Disabled : ImageState::DisabledInactive;
    if (!active) return ImageState::Inactive;
    if (pressed) return ImageState::Pressed;
    return rollover ? ImageState::Rollover : ImageState::Normal;
}

CStateImageSet::CStateImageSet(const std::function<bool(CResourceImage&, const char*)>& load) {
    for (const auto& [state, resourceType, fallBack] : kFamilies) {
        CResourceImage& image = fImages[static_cast<std::size_t>(state)];
        if (load(image, resourceType)) continue;

        // The table's order makes the fallback's entry final by now. Normal names itself, so
        // without a resource it stays empty.
        image = GetImage(fallBack);
        // An alpha of 200 becomes 80 here, in a copy of its own, so Normal keeps its 200. Disabled
        // may then inherit the dimmed image and is not dimmed a second time.
        if (state == ImageState::Inactive) image.FadeAlpha(kInactiveOpacity);
    }
}

CStateImageSet CStateImageSet::LoadStatesById(std::uint16_t id) {
    return CStateImageSet{[id](CResourceImage& image, const char* type) { return image.LoadById(type, id); }};
}

CStateImageSet CStateImageSet::LoadStatesByName(const char* name) {
    return CStateImageSet{[name](CResourceImage& image, const char* type) { return image.LoadByName(type, name); }};
}

const CResourceImage& CStateImageSet::GetImage(ImageState state) const {
    const auto index = static_cast<std::size_t>(state);
    return index < kStateCount ? fImages[index] : fImages.front();
}

CStateImageSetRef CStateImageSetRef::FromResourceName(const char* name) {
    CStateImageSetRef set;
    set.LoadByName(name);
    return set;
}

void CStateImageSetRef::LoadById(std::uint16_t id) {
    ResetUnique();
    fSet = std::make_shared<CStateImageSet>(CStateImageSet::LoadStatesById(id));
}

void CStateImageSetRef::LoadByName(const char* name) {
    ResetUnique();
    fSet = std::make_shared<CStateImageSet>(CStateImageSet::LoadStatesByName(name));
}

}  // namespace Orvix
