#pragma once

#include "layout/building/builder_registry.h"
#include "layout/building/view_build_context.h"
#include "panes/scrolling/scroll_pane.h"
#include "panes/scrolling/zoom_pane.h"
#include "tests/panes/pane_fixture.h"
#include "windows/views/pane_builder.h"

#include <cstdlib>
#include <string>
#include <string_view>

namespace Orvix {

/// A scroll pane that counts the scrolls that it reports.
class CountingScrollPane : public CScrollPane {
public:
    using CScrollPane::CScrollPane;

    int fReports = 0;

protected:
    void OnScrolled(const ScrollReport& report) override {
        ++fReports;
        CScrollPane::OnScrolled(report);
    }
};

/// A zoom pane that counts its hooks.
class CountingZoomPane : public CZoomPane {
public:
    using CZoomPane::CZoomPane;

    int fScaleComputations = 0;
    int fZoomChanges = 0;
    int fPlainClicks = 0;

protected:
    void OnScaleComputed() override {
        ++fScaleComputations;
        CZoomPane::OnScaleComputed();
    }
    void OnZoomChanged() override { ++fZoomChanges; }
    void OnPlainClick(const CMouseEventInfo&) override { ++fPlainClicks; }
};

/// The panes with the counting classes registered as "CountingScrollPane" and "CountingZoomPane".
class ScrollingTest : public PaneTest {
protected:
    ScrollingTest() {
        BuilderRegistry::Register<CPaneBuilder<CountingScrollPane>>("CountingScrollPane");
        BuilderRegistry::Register<CPaneBuilder<CountingZoomPane>>("CountingZoomPane");
    }
};

/// A started, active window that builds layout text into itself.
class ScrollWindow : public TestWindow {
public:
    explicit ScrollWindow(std::string_view layout) {
        CViewBuildContext context{{.parent = this, .rootView = this}};
        context.Generate(layout);
        Settle();
    }

    template <class T>
    T& Find(const char* id) const {
        return dynamic_cast<T&>(*FindChild(RegisterObjectId(id)));
    }
    template <class T>
    T* FindIf(const char* id) const {
        return dynamic_cast<T*>(FindChild(RegisterObjectId(id)));
    }
};

/// Turns the wheel by whole notches: positive away from the user.
inline UserStep Wheel(int notches) {
    return [notches] {
        INPUT input{};
        input.type = INPUT_MOUSE;
        input.mi.dwFlags = MOUSEEVENTF_WHEEL;
        // The wheel's count is signed, and travels in the input's unsigned field.
        input.mi.mouseData = static_cast<DWORD>(notches * WHEEL_DELTA);  // NOLINT(bugprone-misplaced-widening-cast)
        ::SendInput(1, &input, sizeof input);
    };
}

/// Lines per notch as the system has them.
inline int WheelLinesPerNotch() {
    UINT lines = 3;
    ::SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    return static_cast<int>(lines);
}

}  // namespace Orvix
