#pragma once

#include "core/ids/object_id.h"
#include "tests/support/canvas.h"
#include "tests/support/window_driver.h"
#include "windows/views/pane.h"
#include "windows/window/window.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Orvix {

/// How many colours a screenshot shows in a rectangle of it.
inline std::size_t CountColours(Canvas& shot, const IntRect& rect) {
    std::set<Canvas::Rgb> colours;
    for (std::int32_t y = rect.top; y < rect.bottom; ++y) {
        for (std::int32_t x = rect.left; x < rect.right; ++x)
            colours.insert(shot.At({x, y}));
    }
    return colours.size();
}

/// Fails for each pane that is empty, cut off by the window's client area, covers a pane named before it, or shows a
/// single colour in the screenshot of the window. `find(key)` answers the pane of a key.
template <class Find>
void ExpectPanesInSight(const CWindow& window, Canvas& shot, std::span<const char* const> keys, Find&& find) {
    const IntRect client = IntRect::At({}, window.GetClientSize());
    std::vector<IntRect> frames;
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        const CPane& pane = find(key);
        const IntRect frame = pane.GetParentView()->LocalToWindowRect(pane.GetFrame());
        EXPECT_FALSE(frame.IsEmpty());
        EXPECT_EQ(frame.Intersection(client), frame) << "cut off by the window";
        for (const IntRect& other : frames)
            EXPECT_TRUE(frame.Intersection(other).IsEmpty()) << "covers another pane";
        frames.push_back(frame);
        EXPECT_GT(CountColours(shot, frame.Intersection(client)), 1u) << "blank";
    }
}

/// The pane that a layout built under the name `key`, anywhere in the window; a failure when there is none.
inline CPane& FindBuilt(const CWindow& window, const char* key) {
    CPane* const pane = window.FindChild(RegisterObjectId(key));
    // The test framework reports what a test throws as its failure, and the test goes no further.
    if (!pane) throw std::runtime_error{std::string{key} + " was not built"};
    return *pane;
}

/// A gallery's check: fails for each pane of `keys` that is cut off, covers another, or shows a single colour in a
/// screenshot of the window, which is kept for people as `name` when they asked for screenshots.
inline void ExpectGalleryInSight(const CWindow& window, std::span<const char* const> keys, const std::string& name) {
    SCOPED_TRACE(name);
    const std::unique_ptr<Canvas> shot = TakeScreenshot(window);
    shot->KeepForPeople(name);
    ExpectPanesInSight(window, *shot, keys, [&window](const char* key) -> CPane& { return FindBuilt(window, key); });
}

}  // namespace Orvix
