#pragma once

#include "controls/sliders/velmora_slider.h"
#include "layout/building/view_build_context.h"
#include "tests/controls/control_fixture.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace Orvix {

/// A window that writes down every value message that reaches it, as "kind:value,previous,start" for a number
/// message and "kind" for another, each with "+shift" when Shift was held.
class RecordingWindow final : public TestWindow {
public:
    /// What came since the last TakeMessages, separated by spaces; with an id, only the messages that carried it.
    std::string GetMessages(std::optional<CObjID> only = {}) const {
        std::string kept;
        for (const auto& [id, text] : fMessages) {
            if (!only || id == *only) kept += (kept.empty() ? "" : " ") + text;
        }
        return kept;
    }
    /// The same, and forgets them.
    std::string TakeMessages(std::optional<CObjID> only = {}) {
        const std::string taken = GetMessages(only);
        fMessages.clear();
        return taken;
    }
    /// Whether one of the messages since the last TakeMessages reads so.
    bool HasMessage(std::string_view text) const {
        return std::any_of(fMessages.begin(), fMessages.end(),
                           [&](const auto& message) { return message.second == text; });
    }

protected:
    bool DoValue(const CValueMessage& message) override {
        std::ostringstream text;
        text << static_cast<std::uint32_t>(message.GetChangeKind());
        if (const auto* number = dynamic_cast<const CValMsg<CNumber>*>(&message)) {
            text << ':' << number->GetValue() << ',' << number->GetPrevious() << ',' << number->GetStart();
        }
        if (message.GetModifiers().Has(kModifier_Shift)) text << "+shift";
        fMessages.emplace_back(message.GetId(), text.str());
        if (fOnValue) std::function{fOnValue}(message);
        return true;
    }

public:
    /// Runs after each value message has been written down.
    std::function<void(const CValueMessage&)> fOnValue;

private:
    std::vector<std::pair<CObjID, std::string>> fMessages;
};

class SliderTest : public ControlTest {
protected:
    /// Builds the layout into the window, and gives the view of that id.
    template <class View>
    View& Build(std::string_view layout, CObjID id) {
        CViewBuildContext context{{.parent = &fWindow, .rootView = &fWindow}};
        context.Generate(layout);
        fWindow.MakeReady();
        auto* const view = dynamic_cast<View*>(fWindow.FindChild(id));
        if (!view) throw std::runtime_error("the layout made no such view");
        Settle();
        return *view;
    }

    /// The screen point at a distance along a slider and across it, from its top left corner.
    static IntPoint At(const CCustomSlider& slider, std::int32_t along, std::int32_t across) {
        return PointIn(slider, slider.IsVertical() ? IntPoint{across, along} : IntPoint{along, across});
    }

    RecordingWindow fWindow;
};

}  // namespace Orvix
