#pragma once

#include "windows/tracking/tracker.h"
#include "windows/views/view.h"

#include <cstdint>

namespace Orvix {

/// Hands every hook to the view's own of the same name, so that a view can follow a drag without a tracker class.
class CViewTracker : public CTracker {
public:
    explicit CViewTracker(CView& view, TrackerOptions options = {}, std::uint64_t data = 0)
        : CTracker(view, options), fData(data) {}

    using CTracker::Run;
    void Run(const CMouseEventInfo& press, std::uint64_t data) {
        fData = data;
        Run(press);
    }

    /// Whatever the view wants to remember about this drag.
    std::uint64_t GetData() const { return fData; }

protected:
    void TrackBegin() override { GetView()->TrackBegin(*this); }
    bool TrackStart() override { return GetView()->TrackStart(*this); }
    bool TrackStep1(bool moved, bool modifiersChanged) override {
        return GetView()->TrackStep1(*this, moved, modifiersChanged);
    }
    bool TrackStep2(const CKeyboardMessage& message) override { return GetView()->TrackStep2(*this, message); }
    bool TrackStep3(const CMouseEventInfo& event) override { return GetView()->TrackStep3(*this, event); }
    bool TrackStep4(double time) override { return GetView()->TrackStep4(*this, time); }
    void TrackEnd(bool cancelled) override { GetView()->TrackEnd(*this, cancelled); }
    void TrackFinish() override { GetView()->TrackFinish(*this); }

private:
    std::uint64_t fData;
};

}  // namespace Orvix
