/*
 * Drives the strip of source thumbnails with real mouse input and checks it against screenshots,
 * the document and the plug-in's sources. The fixture generates the strip from a layout, attaches
 * it to a merged document and a small host, and fills it with pictures and exposures. A click goes
 * through the strip to the sources' use, then to a report that the window logs, and to the remerge
 * callback, which here only counts or throws a cancel. Both log and counter are cleared at the end
 * of the set-up, so each test sees only what it causes itself.
 */
#include "uifilter/thumbnails/thumbnails.h"
#include "core/host_interface/display.h"
#include "core/host_interface/filter_block.h"
#include "core/host_link/host_services.h"
#include "core/locale/system_locale.h"
#include "core/messages/value_message.h"
#include "engine/document/merge_document.h"
#include "engine/progress/incremental_progress.h"
#include "imaging/pixmaps/memory_pixmap.h"
#include "layout/building/view_build_context.h"
#include "tests/engine/fake_plugin.h"
#include "tests/support/canvas.h"
#include "tests/support/event_log.h"
#include "tests/support/user_script.h"
#include "tests/uifilter/plugin_view_fixture.h"
#include "uifilter/ids/plugin_ids.h"
#include "uifilter/thumbnails/thumb_cell.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace Project {
namespace {

using namespace Orvix;

constexpr CColor kBoxBlack{0, 0, 0};
constexpr CColor kLockedGrey{138, 138, 138};
constexpr CColor kCheckGreen{0, 200, 0};
constexpr CColor kLockedCheckGreen{138, 230, 138};
constexpr CColor kWhite{255, 255, 255};

/// The host's display procedure: each pixel of the first plane, as grey.
Lumetra::Result Display(const Lumetra::PixelRecord* pixels, const Lumetra::Rect32* area, Lumetra::Point32 at, HDC dc) {
    // The right and bottom edges of the area are not drawn.
    for (int y = area->top; y < area->bottom; ++y) {
        for (int x = area->left; x < area->right; ++x) {
            // Rows lie rowBytes apart and the bounds need not start at zero. With bounds from (0,
            // 0) and 64 bytes a row, the pixel x = 3, y = 2 is at 2 * 64 + 3 = 131.
            const int offset = (y - pixels->bounds.top) * pixels->rowBytes + x - pixels->bounds.left;
            const BYTE level = static_cast<const BYTE*>(pixels->planes[0])[offset];
            ::SetPixelV(dc, at.horizontal + x - area->left, at.vertical + y - area->top, RGB(level, level, level));
        }
    }
    return Lumetra::kResult_NoError;
}

/// A host that has only its display procedure.
class DisplayingHost final : public CHostServices {
public:
    // The block is a member, so the pointer handed over stays good as long as this host; all its
    // other fields are zero.
    DisplayingHost() {
        fBlock.displayProc = Display;
        SetParamBlock(&fBlock);
    }

private:
    Lumetra::FilterBlock fBlock{};
};

/// Writes down the strip's reports as "use:KIND".
class StripWindow : public TestWindow {
public:
    // Messages with another id are left unhandled. "use:2" thus stands for change kind 2 with the
    // value 1; a report of another type or value gets ":no value" added, which no expected text
    // has.
    bool DoValue(const CValueMessage& message) override {
        if (message.GetId() != kDialog_Thumbnails) return false;
        const auto* report = dynamic_cast<const CValMsg<std::int32_t>*>(&message);
        fLog.Add("use:" + std::to_string(static_cast<int>(message.GetChangeKind())) +
                 (report && report->GetChange().fValue == 1 ? "" : ":no value"));
        return true;
    }

    EventLog fLog;
};

/// The strip as the dialog's layout makes it and the dialog fills it, over a merged document of generated sources.
class ThumbnailStrip : public PluginViewTest {
protected:
    // The source count is a parameter because the strip is built and filled here, in the
    // constructor, before a test body could change it.
    explicit ThumbnailStrip(int sourceCount = 4) : fPlugin({64, 48}, {3, 8}, sourceCount) {
        // The sources must be prepared before the merge, and the merge must exist before the strip
        // is attached to the document.
        EXPECT_TRUE(fDocument.PrepareSources());
        EXPECT_TRUE(fDocument.ComputeAll(UseDescriptor::Yes));

        CViewBuildContext context{{.parent = &fWindow, .rootView = &fWindow}};
        context.Generate(R"(
            PThumbnails(view_id: 'Project/QH/Dialog/Thumbnails', width: 400, height: 125, cell_size_x: 130,
                        cell_spacing_x: 10, frame_size: 10, cell_one_dimension: true, cell_size_variable: false,
                        cell_flow_right: true);
        )");
        fWindow.MakeReady();
        fStrip = dynamic_cast<PThumbnails*>(fWindow.FindChild(kDialog_Thumbnails));
        // A strip that the layout failed to make leaves fStrip null, and everything after this
        // needs it. The first test of the strip asserts that it is there.
        if (!fStrip) return;
        fStrip->Attach(fDocument, fPlugin, fHost);
        fStrip->SetRemerge([this] {
            // Counted before the throw, so a cancelled merge counts too.
            ++fRemerges;
            if (fCancelNextMerge) {
                // Cleared before the throw, so that only one merge is cancelled and the one that
                // puts things back can finish.
                fCancelNextMerge = false;
                throw PProgressCanceledException{};
            }
        });
        Fill();
        Settle();
        // Filling applies the use once, so whatever that reported or counted is dropped here.
        fWindow.fLog.Take();
        fRemerges = 0;
    }

    void Fill() {
        // The label takes the lower part of the cell, and the picture is scaled to the height that
        // remains.
        const int height = fStrip->GetCellSize().y - PThumbCell::kLabelHeight;
        fStrip->SetImages(fDocument.LoadSourceImages(height, FitSide::Height));
        std::vector<float> exposures;
        for (int i = 0; i < fPlugin.GetSourceCount(); ++i)
            exposures.push_back(fPlugin.GetRelativeEV(i));
        fStrip->SetExposures(exposures);
        // Cells are made from the pictures and exposures set above, so this comes after both; the
        // use is applied last, to cells that exist.
        fStrip->ReloadCells(Repaint::Later);
        fStrip->ApplyUse(false);
    }

    PThumbCell& Cell(int index) { return *fStrip->GetThumbCell(index); }
    IntRect ImageRect(int index) { return Cell(index).GetImageRect(fStrip->GetCellRect(index)); }

    IntPoint OnScreen(IntPoint local) { return fStrip->LocalToGlobalPoint(local); }
    // Box and picture rectangles are in the strip's coordinates, while the mouse and the
    // screenshots work in those of the screen.
    IntPoint BoxCentre(int index) {
        const IntRect box = Cell(index).GetCheckBoxRect();
        return OnScreen({(box.left + box.right) / 2, (box.top + box.bottom) / 2});
    }
    IntPoint ImageCentre(int index) {
        const IntRect image = ImageRect(index);
        return OnScreen({(image.left + image.right) / 2, (image.top + image.bottom) / 2});
    }
    void ClickAt(IntPoint screen) { Perform({MoveTo(screen), Press(), Release()}); }

    /// What the screen shows at a point of the strip.
    Canvas::Rgb PixelAt(IntPoint local) { return TakeScreenshot(IntRect::At(OnScreen(local), {1, 1}))->At({0, 0}); }
    // The corner pixel belongs to the frame, whose colour tells an open box from a locked one.
    Canvas::Rgb BoxCorner(int index) { return PixelAt(Cell(index).GetCheckBoxRect().GetTopLeft()); }
    /// How many pixels inside the box's frame have a colour.
    int InBox(int index, CColor color) {
        // Leaves out the one-pixel frame, so only the mark and the background are counted.
        const IntRect inside = Cell(index).GetCheckBoxRect().InsetBy(1, 1);
        return TakeScreenshot(IntRect::At(OnScreen(inside.GetTopLeft()), inside.GetSize()))->Count(color);
    }
    /// The colour of the check mark, or white for none.
    Canvas::Rgb CheckMark(int index) {
        for (const CColor color : {kCheckGreen, kLockedCheckGreen}) {
            if (InBox(index, color) > 0) return Rgb(color);
        }
        // The inside is 9 by 9, so 81 white pixels mean an empty box. Anything else gives a colour
        // that no test expects, so a half-drawn or wrongly coloured box fails the comparison.
        return InBox(index, kWhite) == 9 * 9 ? Rgb(kWhite) : 0x123456;
    }

    // Read from the plug-in's sources, not from the cells, to show that a tick has reached the
    // merge.
    std::vector<bool> SourcesInUse() {
        std::vector<bool> used;
        for (int i = 0; i < fPlugin.GetSourceCount(); ++i)
            used.push_back(fPlugin.GetSource(i).IsUsed());
        return used;
    }

    void SaveForPeople(const char* name) {
        // Pictures are kept only when this environment variable is set; an ordinary run skips the
        // screenshot.
        if (!std::getenv("TONEFUSE_SCREENSHOTS")) return;
        const IntRect bounds = fStrip->GetBounds();
        TakeScreenshot(IntRect::At(OnScreen(bounds.GetTopLeft()), bounds.GetSize()))->KeepForPeople(name);
    }

    static constexpr Canvas::Rgb Rgb(CColor color) { return Canvas::ToRgb(color); }

    // The order matters: the document is built on the plug-in, and the window, declared after both
    // and after the host, is destroyed before them, taking the attached strip with it.
    FakePlugin fPlugin;
    PMergeDocument fDocument{fPlugin};
    DisplayingHost fHost;
    StripWindow fWindow;
    // Owned by the window as its child.
    PThumbnails* fStrip = nullptr;
    int fRemerges = 0;
    bool fCancelNextMerge = false;
};

class ThreeSourceStrip : public ThumbnailStrip {
protected:
    ThreeSourceStrip() : ThumbnailStrip(3) {}
};

class TwoSourceStrip : public ThumbnailStrip {
protected:
    TwoSourceStrip() : ThumbnailStrip(2) {}
};

TEST_F(ThumbnailStrip, ShowsEachSourceWithItsPictureItsBoxAndItsExposure) {
    ASSERT_NE(fStrip, nullptr);
    ASSERT_EQ(fStrip->GetCellCount(), 4);
    SaveForPeople("thumbnails");
    // The generated pictures are 64 by 48, so the cells take their least width.
    EXPECT_EQ(fStrip->GetCellSize().x, 66);
    // The picture is centred across the cell: (66 - 64) / 2 = 1 pixel from the left, and none from
    // the top.
    EXPECT_EQ(ImageRect(1), IntRect::At(fStrip->GetCellRect(1).GetTopLeft() + IntPoint{1, 0}, {64, 48}));
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Cell(i).IsUsed());
        EXPECT_TRUE(Cell(i).IsCheckEnabled());
        EXPECT_EQ(BoxCorner(i), Rgb(kBoxBlack));
        EXPECT_EQ(CheckMark(i), Rgb(kCheckGreen));
    }
    const IntRect label = PThumbCell::GetLabelRect(ImageRect(0), fStrip->GetCellRect(0));
    // Two pixels in from the lower right corner, to read the label's background.
    EXPECT_EQ(PixelAt({label.right - 2, label.bottom - 2}), Rgb(kWhite));
    EXPECT_EQ(fPlugin.GetSource(3).IsUsed(), true);
}

TEST_F(ThumbnailStrip, TickingABoxTakesTheSourceOutOfTheMergeAndPutsItBack) {
    ClickAt(BoxCentre(1));
    EXPECT_FALSE(Cell(1).IsUsed());
    EXPECT_EQ(SourcesInUse(), (std::vector<bool>{true, false, true, true}));
    EXPECT_EQ(fWindow.fLog.Take(), "use:2");
    EXPECT_EQ(fRemerges, 1);
    EXPECT_EQ(CheckMark(1), Rgb(kWhite));
    SaveForPeople("thumbnails-unticked");

    ClickAt(BoxCentre(1));
    EXPECT_EQ(SourcesInUse(), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(fWindow.fLog.Take(), "use:2");
    // The counter is not cleared between the clicks: one merge for taking the source out and one
    // for putting it back.
    EXPECT_EQ(fRemerges, 2);
    EXPECT_EQ(CheckMark(1), Rgb(kCheckGreen));
}

TEST_F(ThumbnailStrip, APressFollowsThePointerAndIsAppliedWhereverItEnds) {
    const struct {
        const char* why;
        bool backInside;
        bool used;
    } cases[] = {
        {"released outside the box", false, true},
        {"back inside before the release", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Puts source 0 back in use, so each row starts from the same state, and the lines below
        // then drop what this reported and counted.
        fStrip->UseAll();
        fStrip->ApplyUse(false);
        fWindow.fLog.Take();
        fRemerges = 0;
        // A point on the same cell's picture: off the box, yet still on the strip.
        const IntPoint outside = ImageCentre(0);
        Perform(
            {MoveTo(BoxCentre(0)), Press(), MoveTo(outside), MoveTo(c.backInside ? BoxCentre(0) : outside), Release()});
        EXPECT_EQ(Cell(0).IsUsed(), c.used);
        EXPECT_EQ(fPlugin.GetSource(0).IsUsed(), c.used);
        EXPECT_EQ(fWindow.fLog.Take(), "use:2") << "the use is applied again either way";
        EXPECT_EQ(fRemerges, 1);
    }
}

TEST_F(ThumbnailStrip, ACancelledMergePutsTheBoxBack) {
    fCancelNextMerge = true;
    ClickAt(BoxCentre(2));
    EXPECT_TRUE(Cell(2).IsUsed());
    EXPECT_EQ(SourcesInUse(), (std::vector<bool>{true, true, true, true}));
    // The first merge, without source 2, throws; the strip then restores the source and merges
    // once more, which makes two.
    EXPECT_EQ(fRemerges, 2) << "merged again with the source back in";
    EXPECT_EQ(CheckMark(2), Rgb(kCheckGreen));
}

TEST_F(ThreeSourceStrip, TheLastTwoSourcesInUseAreLockedAndGreyed) {
    // Two sources must stay in the merge. With one of three taken out, the other two reach that
    // limit and lock.
    ClickAt(BoxCentre(0));
    EXPECT_EQ(SourcesInUse(), (std::vector<bool>{false, true, true}));
    EXPECT_TRUE(Cell(0).IsCheckEnabled()) << "a source out of the merge can come back";
    EXPECT_FALSE(Cell(1).IsCheckEnabled());
    EXPECT_FALSE(Cell(2).IsCheckEnabled());
    EXPECT_EQ(BoxCorner(0), Rgb(kBoxBlack));
    EXPECT_EQ(BoxCorner(2), Rgb(kLockedGrey));
    EXPECT_EQ(CheckMark(2), Rgb(kLockedCheckGreen));
    SaveForPeople("thumbnails-locked");
    // Drops the report of the first click, so the empty log below speaks for the locked box alone.
    fWindow.fLog.Take();

    ClickAt(BoxCentre(2));
    EXPECT_EQ(SourcesInUse(), (std::vector<bool>{false, true, true})) << "a locked box cannot be pressed";
    EXPECT_EQ(fWindow.fLog.Take(), "");

    ClickAt(BoxCentre(0));
    EXPECT_EQ(SourcesInUse(), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(Cell(1).IsCheckEnabled());
    EXPECT_TRUE(Cell(2).IsCheckEnabled());
    EXPECT_EQ(BoxCorner(2), Rgb(kBoxBlack));
}

TEST_F(TwoSourceStrip, NoSourceOfTwoCanBeTakenOut) {
    // Two is already the least number, so both boxes are locked from the start, without any click.
    EXPECT_FALSE(Cell(0).IsCheckEnabled());
    EXPECT_FALSE(Cell(1).IsCheckEnabled());
    for (int i = 0; i < 2; ++i)
        ClickAt(BoxCentre(i));
    EXPECT_EQ(SourcesInUse(), (std::vector<bool>{true, true}));
    EXPECT_EQ(fWindow.fLog.Take(), "");
}

TEST_F(ThumbnailStrip, AClickOnAPictureChoosesTheGhostReferenceOnlyWhileGhostRemovalIsOn) {
    // Ghost removal is still off here, so a click on a picture must change, merge and report
    // nothing.
    ClickAt(ImageCentre(1));
    EXPECT_EQ(fDocument.GetDeGhostImage(), PMergeDocument::kNoGhostReference);
    EXPECT_EQ(fRemerges, 0);
    EXPECT_EQ(fWindow.fLog.Take(), "");

    const int automatic = fDocument.SetDeGhost(true);
    ASSERT_NE(automatic, PMergeDocument::kNoGhostReference);
    // Must differ from the automatic reference, or the click would prove nothing: 1 becomes 2, and
    // any other gives 1.
    const int chosen = automatic == 1 ? 2 : 1;
    ClickAt(ImageCentre(chosen));
    EXPECT_EQ(fDocument.GetDeGhostImage(), chosen);
    EXPECT_EQ(fRemerges, 1);
    EXPECT_EQ(fWindow.fLog.Take(), "use:2");
    // On the top edge of the picture, where the frame of the reference runs.
    EXPECT_EQ(PixelAt(ImageRect(chosen).GetTopLeft() + IntPoint{10, 0}), Rgb(kCheckGreen)) << "framed in green";
    EXPECT_NE(PixelAt(ImageRect(automatic).GetTopLeft() + IntPoint{10, 0}), Rgb(kCheckGreen));
    SaveForPeople("thumbnails-reference");

    // Not the chosen source, so taking it out leaves the reference alone.
    const int other = chosen == 3 ? 0 : 3;
    ClickAt(BoxCentre(other));
    // Taking the source out has merged once, so the count starts again before the click on its
    // picture.
    fRemerges = 0;
    ClickAt(ImageCentre(other));
    EXPECT_EQ(fDocument.GetDeGhostImage(), chosen) << "a source out of the merge is no reference";
    EXPECT_EQ(fRemerges, 0);
}

TEST_F(ThumbnailStrip, ApplyingAnUnchangedUseMergesOnlyWhenForced) {
    fDocument.SetDeGhost(true);
    fStrip->ApplyUse(false);
    EXPECT_EQ(fRemerges, 0);
    fStrip->ApplyUse(true);
    EXPECT_EQ(fRemerges, 1);
    // Both calls report the use, though only the forced one merges.
    EXPECT_EQ(fWindow.fLog.Take(), "use:2 use:2");
}

TEST_F(ThumbnailStrip, LabelsTheExposuresWithASignAndTheUsersSeparator) {
    // The separator depends on the user's settings, so the expected texts are built from it and
    // not written with a fixed point.
    CStr separatorText;
    separatorText.AppendChars(GetDecimalSeparator());
    const std::string separator{separatorText.GetBytes()};
    const struct {
        float exposure;
        std::string expected;
    } cases[] = {
        {1, "EV +1" + separator + "00"},
        {0, "EV 0" + separator + "00"},
        {-2, "EV -2" + separator + "00"},
        {0.333f, "EV +0" + separator + "33"},
    };
    for (const auto& c : cases) {
        // The label comes from the exposure, so the cell needs no picture.
        EXPECT_EQ(std::string{PThumbCell(*fStrip, nullptr, c.exposure).GetLabelText().GetBytes()}, c.expected);
    }
}

TEST_F(ThumbnailStrip, CellsTakeTheWidestPictureButNoLessThanTheLeast) {
    const struct {
        std::vector<int> widths;
        // The widest of {20, 40} is 40, below the least width, so 66 holds; the widest of {50, 90,
        // 70} is 90 and sets the width itself.
        int expected;
    } cases[] = {{{20, 40}, 66}, {{50, 90, 70}, 90}};
    for (const auto& c : cases) {
        SourcePixmaps images;
        for (int width : c.widths)
            images.push_back(std::make_unique<CMemoryPixmap>(8, IntPoint{width, 30}, 4));
        fStrip->SetImages(std::move(images));
        // One exposure for each picture, all zero, to keep both lists the same length.
        fStrip->SetExposures(std::vector<float>(c.widths.size()));
        fStrip->ReloadCells(Repaint::Now);
        EXPECT_EQ(fStrip->GetCellCount(), static_cast<int>(c.widths.size()));
        EXPECT_EQ(fStrip->GetCellSize().x, c.expected);
    }
}

}  // namespace
}  // namespace Project
