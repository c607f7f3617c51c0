/*
 * Shows and edits a tone curve that maps 256 input levels to output levels. In points mode fPoints
 * is the source: each edit ends in Recompute, which runs the points through the spline solver into
 * fTable and asks for a redraw. In table mode the mouse writes fTable directly and the points are
 * not used. fSelection holds indices into fPoints, so whatever inserts or deletes a point has to
 * renumber it. OnDraw also sets the scale by which mouse positions are converted. ReportEdit tells
 * the owner at the end of a drag or key action, not at each step.
 */
#include "uifilter/curve/curve_plot.h"

#include "core/ids/standard_ids.h"
#include "core/messages/keyboard_message.h"
#include "drawing/ports/system_port.h"
#include "drawing/regions/draw_area.h"
#include "drawing/values/fill.h"
#include "drawing/values/pen.h"
#include "uifilter/curve/spline_solver.h"
#include "windows/tracking/view_tracker.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Project {

using namespace Orvix;

namespace {

constexpr float kLastLevel = 255.0f;
/// The plot is 256 units high, so its top row maps to this output.
constexpr int kPlotSpan = 256;
// Reach of a point for the mouse, in levels. Both limits are exclusive: a press 6 to the side
// misses.
constexpr double kPointSlackX = 6.0;
constexpr double kPointSlackY = 10.0;
/// How far from the curve, in output levels, a press still adds a point.
constexpr double kNearCurve = 25.0;
constexpr double kNearCurveStrict = 8.0;
/// The closest that a point's input comes to its neighbours'.
constexpr double kNeighbourGap = 1.5;
constexpr int kPointHalfSize = 2;
// An Alt press switches between these two; any other division count goes to the coarse one first.
constexpr std::int32_t kCoarseGrid = 4;
constexpr std::int32_t kFineGrid = 10;
constexpr CColor kGridColor{0xC0, 0xC0, 0xC0};
constexpr int kLargeKeyStep = 10;
// Nine points make eight nearly equal steps over the 256 entries.
constexpr std::size_t kTablePointCount = 9;

const std::vector<CurvePoint> kDefaultPoints{{0.0f, 0.0f, 0}, {kLastLevel, kLastLevel, 0}};

std::vector<int> IdentityTable() {
    std::vector<int> table(CCurvePlot::kTableSize);
    std::iota(table.begin(), table.end(), 0);
    return table;
}

/// The whole percentage of a level, as the dialog's fields show it.
double LevelToPercent(double level) {
    // Rounds down: level 128 is 50.2 percent and shows as 50.
    return std::floor(level * 100.0 / 255.0);
}

double PercentToLevel(double percent) {
    // Rounds down as well, so the two do not undo each other: 50 percent is 127.5 and becomes
    // level 127.
    return std::floor(percent * 255.0 / 100.0);
}

}  // namespace

// Starts with points and table in agreement: the diagonal's two ends beside a table that maps each
// level to itself.
CCurvePlot::CCurvePlot(CView& parent, const CViewBuildContext& context)
    : CPane(parent, context), fPoints(kDefaultPoints), fTable(IdentityTable()) {}

// ---- The points ----

void CCurvePlot::SetPoints(const std::vector<CurvePoint>& points) {
    // With an equal count the selected indices still name existing points and are kept. With
    // another count they could lie past the end.
    if (points.size() != fPoints.size()) fSelection.clear();
    fPoints = points;
    fMode = Mode::Points;
    Recompute();
}

std::vector<CurvePoint> CCurvePlot::GetPoints() {
    // Asking changes the plot: in table mode the points are sampled from the table, the selection
    // is dropped and the mode becomes Points.
    if (fMode == Mode::Table) ConvertTableToPoints();
    return fPoints;
}

void CCurvePlot::SetHistogram(ICurveBackdrop* histogram) {
    // Null takes the backdrop away; both places that use it test for that.
    fHistogram = histogram;
    InvalidateWhole();
}

bool CCurvePlot::IsDefault() const {
    // Exact comparison works because 0 and 255 have exact float values. The corner flags do not
    // count.
    return fMode == Mode::Points && fPoints.size() == 2 && fPoints[0].fInput == 0.0f && fPoints[0].fOutput == 0.0f &&
           fPoints[1].fInput == kLastLevel && fPoints[1].fOutput == kLastLevel;
}

void CCurvePlot::Reset() {
    fSelection.clear();
    if (!IsDefault()) {
        fMode = Mode::Points;
        fPoints = kDefaultPoints;
    }
    Recompute();
}

void CCurvePlot::ToggleReversed() {
    fReversed = !fReversed;
    // The backdrop is told to turn, not which way to face, so the two match only if they started
    // out alike.
    if (fHistogram) fHistogram->ToggleBackdropReversed();
    InvalidateWhole();
}

void CCurvePlot::Recompute() {
    CSplineSolver solver;
    for (const CurvePoint& point : fPoints) {
        // A point with a negative output stays in fPoints but has no part in the curve.
        if (point.fOutput >= 0.0f) solver.AddPoint(point.fInput, point.fOutput, !point.IsCorner());
    }
    solver.Solve();
    // Adds a half to round to the nearest level, then clamps, since a spline can overshoot its
    // points: 254.6 gives 255, and so does 260.2.
    for (int i = 0; i < kTableSize; ++i)
        fTable[i] = std::clamp(static_cast<int>(solver.Evaluate(i) + 0.5), 0, 255);
    InvalidateWhole();
}

// Keeps the selection in step: the deleted index leaves it and higher ones move down, so deleting
// point 1 turns a selection of 1 and 3 into 2. The table is not rebuilt here; callers finish with
// Recompute.
void CCurvePlot::DeletePoint(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= fPoints.size()) return;
    fPoints.erase(fPoints.begin() + index);
    std::erase(fSelection, index);
    for (int& selected : fSelection)
        selected -= selected > index ? 1 : 0;
    // A curve needs two ends. A lone point at 40 gets {255, 255} after it, one at 200 gets {0, 0}
    // before it. The selection goes, because its indices may no longer fit.
    if (fPoints.size() == 1) {
        fSelection.clear();
        if (fPoints.front().fInput <= 128.0f) {
            fPoints.push_back({kLastLevel, kLastLevel, 0});
        } else {
            fPoints.insert(fPoints.begin(), {0.0f, 0.0f, 0});
        }
    }
}

void CCurvePlot::DeleteSelected() {
    // A separate list, because DeletePoint changes fSelection while the loop runs. The first and
    // last points are left out and so cannot be deleted this way.
    std::vector<int> doomed;
    for (const int index : fSelection) {
        if (index > 0 && static_cast<std::size_t>(index) + 1 < fPoints.size()) doomed.push_back(index);
    }
    // From the back, so that each index still names its point; the deleted points then leave the selection.
    std::ranges::sort(doomed, std::greater{});
    for (const int index : doomed)
        DeletePoint(index);
    if (!doomed.empty()) fSelection.clear();
    Recompute();
}

double CCurvePlot::LowerLimit(std::size_t index) const {
    // A neighbour at 100 gives 101.5, so the lowest whole level allowed is 102.
    return index == 0 ? 0.0 : fPoints[index - 1].fInput + kNeighbourGap;
}

double CCurvePlot::UpperLimit(std::size_t index) const {
    return index + 1 == fPoints.size() ? 255.0 : fPoints[index + 1].fInput - kNeighbourGap;
}

IntPoint CCurvePlot::ClampToPlot(IntPoint curve) {
    // Lets the output reach 256, one above the last level, so that MoveSelection can tell a point
    // pushed over the top from one resting at 255.
    return {std::clamp(curve.x, 0, kTableSize - 1), std::clamp(curve.y, 0, kPlotSpan)};
}

// Moves the selected points by a distance in levels, one after another, each measured against its
// neighbours as they stand by then. A point that runs into a neighbour or off the plot is deleted.
void CCurvePlot::MoveSelection(IntPoint delta) {
    // Advances only past points that survive: DeletePoint takes its index out of fSelection, and
    // the next one slides into the same position. If it empties the selection, the loop ends.
    for (std::size_t position = 0; position < fSelection.size();) {
        const int index = fSelection[position];
        const auto i = static_cast<std::size_t>(index);
        // Refers into fPoints, so it must not be used after DeletePoint.
        CurvePoint& point = fPoints[i];
        const IntPoint q =
            ClampToPlot(IntPoint{static_cast<int>(point.fInput), static_cast<int>(point.fOutput)} + delta);
        const bool first = i == 0;
        const bool last = i + 1 == fPoints.size();
        // With the next point at 111 the limit is 109.5, so a point going from 100 to 110 is
        // deleted.
        const bool pastNeighbour = (!last && q.x > UpperLimit(i)) || (!first && q.x < LowerLimit(i));
        // Only inner points fall off: one at 250 moved up by 10 is clamped to 256 and goes. An end
        // point stays and is held at 255 or 0.
        const bool offTheEdge = !first && !last && (q.y > 255 || q.y == 0);
        if (pastNeighbour || offTheEdge) {
            DeletePoint(index);  // which takes it out of the selection
            continue;
        }
        point.fInput = static_cast<float>(q.x);
        point.fOutput = static_cast<float>(std::min(q.y, 255));
        ++position;
    }
    Recompute();
}

// ---- The selection ----

bool CCurvePlot::HasSingleSelection() const {
    return fMode == Mode::Points && fPoints.size() >= 2 && fSelection.size() == 1;
}

int CCurvePlot::GetSingleSelectedIndex() const {
    return fSelection.size() == 1 ? fSelection.front() : -1;
}

bool CCurvePlot::IsSelected(int index) const {
    return std::ranges::find(fSelection, index) != fSelection.end();
}

void CCurvePlot::SelectOnly(int index) {
    fSelection.assign(1, index);
}

void CCurvePlot::AddToSelection(int index) {
    // An index listed twice would be moved twice by MoveSelection.
    if (!IsSelected(index)) fSelection.push_back(index);
}

void CCurvePlot::SetSelectedCorner(bool corner) {
    for (const int index : fSelection)
        fPoints[static_cast<std::size_t>(index)].fFlags = corner ? 1 : 0;
    Recompute();
}

bool CCurvePlot::IsSelectedCorner() const {
    // The first selected point speaks for the whole selection.
    return !fSelection.empty() && fPoints[static_cast<std::size_t>(fSelection.front())].IsCorner();
}

double CCurvePlot::GetSelectedInputPercent() const {
    // Returns -1, which is no percentage, unless exactly one point is selected in points mode.
    return HasSingleSelection() ? LevelToPercent(fPoints[static_cast<std::size_t>(fSelection.front())].fInput) : -1.0;
}

double CCurvePlot::GetSelectedOutputPercent() const {
    return HasSingleSelection() ? LevelToPercent(fPoints[static_cast<std::size_t>(fSelection.front())].fOutput) : -1.0;
}

// Gives the range for typed input percentages: neighbours at levels 64 and 192 show as 25 and 75
// percent, which leaves 27 to 73. The 2 percent, about 5 levels, keep a typed value clear of the
// gap at which MoveSelection deletes the point. End points use 0 or 100 on their open side.
void CCurvePlot::GetSelectedInputRange(double& minimum, double& maximum) const {
    minimum = 0.0;
    maximum = 100.0;
    if (!HasSingleSelection()) return;
    const auto i = static_cast<std::size_t>(fSelection.front());
    if (i > 0) minimum = LevelToPercent(fPoints[i - 1].fInput) + 2.0;
    if (i + 1 < fPoints.size()) maximum = LevelToPercent(fPoints[i + 1].fInput) - 2.0;
}

void CCurvePlot::SetSelectedInputPercent(double percent) {
    // A percentage written back unchanged must not move the point: level 128 shows as 50, but 50
    // converts to 127.
    if (!HasSingleSelection() || percent == GetSelectedInputPercent()) return;
    const double level = PercentToLevel(percent);
    const float input = fPoints[static_cast<std::size_t>(fSelection.front())].fInput;
    if (level != input) MoveSelection({static_cast<int>(level - input), 0});
}

void CCurvePlot::SetSelectedOutputPercent(double percent) {
    if (!HasSingleSelection() || percent == GetSelectedOutputPercent()) return;
    const double level = PercentToLevel(percent);
    CurvePoint& point = fPoints[static_cast<std::size_t>(fSelection.front())];
    // Set directly and not through MoveSelection, so an inner point may be given 0 without being
    // deleted. Levels outside 0 to 255 are ignored.
    if (level == point.fOutput || level < 0.0 || level >= kTableSize) return;
    point.fOutput = static_cast<float>(level);
    Recompute();
}

// ---- Grid and table ----

void CCurvePlot::SetGridDivisions(std::int32_t divisions) {
    // At most one division per unit of width; 0 turns the grid off.
    fGridDivisions = std::clamp(divisions, 0, GetBoundsWidth());
    InvalidateWhole();
}

void CCurvePlot::SetMode(Mode mode) {
    // Has to come before Recompute, which rebuilds fTable from fPoints and would overwrite the
    // drawn table before it was sampled.
    if (fMode == Mode::Table && mode != Mode::Table) ConvertTableToPoints();
    fMode = mode;
    fSelection.clear();
    Recompute();
}

void CCurvePlot::SetTable(const std::vector<int>& table) {
    fTable = table;
    // Accepts any length: a short table is filled up with zeros and a long one cut, because the
    // rest of the code indexes all 256 entries.
    fTable.resize(kTableSize, 0);
    fMode = Mode::Table;
    fSelection.clear();
    // Only a redraw: Recompute would replace the new table with the curve of the old points.
    InvalidateWhole();
}

void CCurvePlot::ConvertTableToPoints() {
    fPoints.clear();
    for (std::size_t k = 0; k < kTablePointCount; ++k) {
        // Spreads the samples with rounding: k = 1 gives 259 / 8 = 32, k = 4 gives 128 and k = 8
        // gives 255, so both ends are included.
        const std::size_t input = (k * 255 + 4) / 8;
        fPoints.push_back({static_cast<float>(input), static_cast<float>(fTable[input]), 0});
    }
    fMode = Mode::Points;
    fSelection.clear();
}

// ---- Coordinates ----

IntPoint CCurvePlot::CurveValueToView(double input, double output) const {
    // Outputs grow upwards and view rows downwards, hence the subtraction. The reversed view is a
    // half turn: input 0, output 0 goes from bottom left to top right. One scale, taken from the
    // width, serves both directions.
    const IntPoint origin = GetContentFrame().GetTopLeft();
    const double x = fReversed ? kPlotSpan - input : input;
    const double y = fReversed ? output : kPlotSpan - output;
    return origin + IntPoint{static_cast<int>(x * fScale), static_cast<int>(y * fScale)};
}

IntPoint CCurvePlot::CurveToView(const CurvePoint& point) const {
    return CurveValueToView(point.fInput, point.fOutput);
}

IntPoint CCurvePlot::ViewToCurve(IntPoint view) const {
    // Undoes CurveValueToView with the scale of the last draw. The cast drops fractions, so a
    // round trip can end a level away.
    const IntPoint local = view - GetContentFrame().GetTopLeft();
    double x = local.x * static_cast<double>(fInverseScale);
    double y = local.y * static_cast<double>(fInverseScale);
    if (fReversed) {
        x = kPlotSpan - x;
    } else {
        y = kPlotSpan - y;
    }
    return {static_cast<int>(x), static_cast<int>(y)};
}

IntPoint CCurvePlot::ViewToCurveClamped(IntPoint view) const {
    const IntRect frame = GetContentFrame();
    // Holds a drag that leaves the plot at its edge. The output can still come back as 256, which
    // callers have to cut to 255 before it goes into the table.
    view.x = std::clamp(view.x, frame.left, frame.right - 1);
    view.y = std::clamp(view.y, frame.top, frame.bottom - 1);
    IntPoint curve = ViewToCurve(view);
    // The reversed view's left column maps to input 256, which has no table entry.
    curve.x = std::clamp(curve.x, 0, kTableSize - 1);
    return curve;
}

CColor CCurvePlot::GetCurveColor() const {
    return CColor{0, 0, 0};
}

int CCurvePlot::HitTestPoint(IntPoint curve) const {
    int best = -1;
    double bestDistance = 0.0;
    for (std::size_t i = 0; i < fPoints.size(); ++i) {
        const double dx = curve.x - fPoints[i].fInput;
        const double dy = curve.y - fPoints[i].fOutput;
        // A point counts only inside its slack box; among those that do, the nearest wins. With
        // points at inputs 100 and 104 on one level, a press at 103 takes the second. Equal
        // distances keep the lower index.
        if (std::abs(dx) >= kPointSlackX || std::abs(dy) >= kPointSlackY) continue;
        const double distance = std::sqrt(dx * dx + dy * dy);
        if (best < 0 || distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    return best;
}

bool CCurvePlot::IsNearCurve(IntPoint curve) const {
    const int input = std::clamp(curve.x, 0, kTableSize - 1);
    // Measures straight up or down, not the shortest way to the curve, so the reach narrows where
    // the curve is steep.
    return std::abs(fTable[static_cast<std::size_t>(input)] - curve.y) < kNearCurveStrict;
}

// ---- Drawing ----

void CCurvePlot::OnDraw(const CDrawArea& area) {
    CSystemPort& port = area.GetPort();
    const IntRect frame = GetContentFrame();
    // An empty frame would divide by zero, so it leaves the previous scale in place.
    if (frame.GetWidth() > 0) {
        fScale = static_cast<float>(frame.GetWidth() / 255.0);
        fInverseScale = static_cast<float>(255.0 / frame.GetWidth());
    }
    // The order sets what lies on top: grid, backdrop, curve, then points.
    port.EraseRect(frame);
    DrawGrid(port, frame);
    if (fHistogram) fHistogram->DrawBehindCurve(port, frame);
    const CPen pen{GetCurveColor(), 1};
    DrawCurve(port, pen);
    if (fMode != Mode::Points) return;
    for (std::size_t i = 0; i < fPoints.size(); ++i)
        DrawPoint(port, i, IsSelected(static_cast<int>(i)));
}

void CCurvePlot::DrawGrid(CSystemPort& port, const IntRect& frame) {
    if (fGridDivisions <= 0) return;
    // A width of 256 in 4 divisions gives lines at 64, 128 and 192. Rows use the same step as
    // columns.
    const float step = static_cast<float>(frame.GetWidth()) / static_cast<float>(fGridDivisions);
    const CPen pen{kGridColor, 1};
    // Counted, not summed: a sum of rounded steps can fall short of the width and draw a line on the edge.
    for (int line = 1; line < fGridDivisions; ++line) {
        const int at = static_cast<int>(step * static_cast<float>(line));
        port.DrawLineWith({frame.left + at, frame.top}, {frame.left + at, frame.bottom}, pen);
        port.DrawLineWith({frame.left, frame.top + at}, {frame.right, frame.top + at}, pen);
    }
}

void CCurvePlot::DrawCurve(CSystemPort& port, const CPen& pen) {
    if (fMode == Mode::Table) {
        DrawTable(port, pen, fTable);
        return;
    }
    port.SetPen(pen);
    port.MoveTo(CurveValueToView(0, fTable[0]));
    for (int i = 1; i < kTableSize - 1; ++i)
        port.LineTo(CurveValueToView(i, fTable[static_cast<std::size_t>(i)]));
}

void CCurvePlot::DrawTable(CSystemPort& port, const CPen& pen, const std::vector<int>& table) {
    // Each entry gets its own stroke, one level high, so jumps in a drawn table are not joined up.
    for (int i = 0; i < kTableSize - 1; ++i) {
        const int output = table[static_cast<std::size_t>(i)];
        port.DrawLineWith(CurveValueToView(i, output), CurveValueToView(i, output + 1), pen);
    }
}

void CCurvePlot::DrawPoint(CSystemPort& port, std::size_t index, bool selected) {
    const CurvePoint& point = fPoints[index];
    // While the input is locked, a point that Recompute leaves out of the curve is not shown
    // either.
    if (IsInputLocked() && point.fOutput < 0.0f) return;
    const IntPoint c = CurveToView(point);
    const CPen pen{GetCurveColor(), 1};
    constexpr int d = kPointHalfSize;
    port.SetPen(pen);
    port.MoveTo(c + IntPoint{-d, -d});
    port.LineTo(c + IntPoint{d, -d});
    port.LineTo(c + IntPoint{d, d});
    port.LineTo(c + IntPoint{-d, d});
    port.LineTo(c + IntPoint{-d, -d});
    if (selected) port.FillRectWith(IntRect{c.x - d, c.y - d, c.x + d, c.y + d}, CFill{GetCurveColor()});
}

// ---- Pressing ----

void CCurvePlot::OnPrimaryDown(const CMouseEventInfo& event) {
    TrackPress(event);
}

void CCurvePlot::OnContextDown(const CMouseEventInfo& event) {
    TrackPress(event);
}

void CCurvePlot::TrackPress(const CMouseEventInfo& event) {
    // An inactive or disabled plot ignores the press. Otherwise Run calls back into TrackStart,
    // TrackStep1 and TrackEnd until the drag is over.
    if (!IsActive() || !IsEnabled()) return;
    CViewTracker tracker{*this};
    tracker.Run(event);
}

bool CCurvePlot::TrackStart(CViewTracker& tracker) {
    const CEventInfo& press = tracker.GetStartEvent();
    const IntPoint curve = ViewToCurveClamped(TruncToIntPoint(press.fPoint));
    PressAt(curve, press.fModifiers);
    // The first step measures its distance from here.
    fLastPosition = curve;
    return true;
}

// The first case that fits takes the press: Alt for the grid, drawing into the table, a point
// under the mouse, a new point near the curve, and last a press on empty space, which clears the
// selection.
void CCurvePlot::PressAt(IntPoint curve, CModifierKeys modifiers) {
    if (modifiers.HasAny(kModifier_Alt)) {
        fGridDivisions = fGridDivisions == kCoarseGrid ? kFineGrid : kCoarseGrid;
        InvalidateWhole();
        return;
    }
    if (fMode == Mode::Table) {
        fTable[static_cast<std::size_t>(curve.x)] = std::min(curve.y, 255);
        InvalidateWhole();
        return;
    }
    if (const int hit = HitTestPoint(curve); hit >= 0) {
        PressOnPoint(hit, modifiers);
        return;
    }
    // Measured against the table: where the curve has 100, a press at 120 adds a point and one at
    // 130 does not. Testing for a hit first keeps a press on a point from adding another beside
    // it.
    if (!IsInputLocked() && fPoints.size() < kMaxPoints &&
        std::abs(curve.y - fTable[static_cast<std::size_t>(curve.x)]) < kNearCurve) {
        InsertPointAt(curve, modifiers);
        return;
    }
    fSelection.clear();
    Recompute();
}

void CCurvePlot::PressOnPoint(int index, CModifierKeys modifiers) {
    const bool end = index == 0 || static_cast<std::size_t>(index) + 1 == fPoints.size();
    // An end point is not deleted; the press goes on to select it.
    if (modifiers.HasAny(kModifier_Command) && !end) {
        DeletePoint(index);
        fSelection.clear();
        Recompute();
        return;
    }
    // A press on a selected point keeps the selection, so that all the selected points move together.
    if (IsSelected(index)) return;
    if (modifiers.HasAny(kModifier_Shift)) {
        AddToSelection(index);
    } else {
        SelectOnly(index);
    }
    Recompute();
}

void CCurvePlot::InsertPointAt(IntPoint curve, CModifierKeys modifiers) {
    // Points are kept in order of input, so the number that lie below the press is also the place
    // to insert. Between 0 and 255 a press at 100 gives k = 1, with limits 1.5 and 253.5.
    const auto k = static_cast<std::size_t>(std::ranges::count_if(
        fPoints, [&](const CurvePoint& point) { return point.fInput < static_cast<float>(curve.x); }));
    const double lower = k == 0 ? 0.0 : fPoints[k - 1].fInput + kNeighbourGap;
    const double upper = k == fPoints.size() ? 255.0 : fPoints[k].fInput - kNeighbourGap;
    // Too close to a neighbour: nothing is added and the selection stays.
    if (curve.x >= upper || curve.x <= lower) return;
    fPoints.insert(fPoints.begin() + static_cast<std::ptrdiff_t>(k),
                   CurvePoint{static_cast<float>(curve.x), static_cast<float>(curve.y), 0});
    const int index = static_cast<int>(k);
    if (modifiers.HasAny(kModifier_Shift)) {
        // Makes room for the new index before adding it: with point 1 selected and a new point at
        // 1, the old one becomes 2 and the selection holds 2 and 1.
        for (int& selected : fSelection)
            selected += selected >= index ? 1 : 0;
        AddToSelection(index);
    } else {
        SelectOnly(index);
    }
    Recompute();
}

bool CCurvePlot::TrackStep1(CViewTracker& tracker, bool moved, bool /*modifiersChanged*/) {
    if (!moved) return true;
    const IntPoint curve = ViewToCurveClamped(TruncToIntPoint(tracker.GetCurrentEvent().fPoint));
    if (fMode == Mode::Points && !fSelection.empty()) {
        // Passes on the distance since the last step, which is why fLastPosition has to be updated
        // after every move.
        MoveSelection(curve - fLastPosition);
    } else if (fMode == Mode::Table) {
        FillTableAlong(fLastPosition, curve);
        InvalidateWhole();
    }
    fLastPosition = curve;
    return true;
}

void CCurvePlot::FillTableAlong(IntPoint from, IntPoint to) {
    // Lets the loop run from left to right whichever way the mouse went.
    if (from.x > to.x) std::swap(from, to);
    const int width = to.x - from.x;
    for (int x = from.x; x < to.x; ++x) {
        // Fills in the columns that the mouse skipped: from {10, 0} to {14, 8}, entries 10 to 13
        // get 0, 2, 4 and 6. The right end is not written. With equal columns the loop does not
        // run, so width is never 0 here.
        const double output = from.y + static_cast<double>(to.y - from.y) * (x - from.x) / width;
        fTable[static_cast<std::size_t>(x)] = std::clamp(static_cast<int>(output), 0, 255);
    }
}

void CCurvePlot::TrackEnd(CViewTracker& /*tracker*/, bool /*cancelled*/) {
    // A point added in the top row carries the output 256 until this line cuts it to 255.
    for (CurvePoint& point : fPoints)
        point.fOutput = std::min(point.fOutput, kLastLevel);
    ReportEdit();
}

void CCurvePlot::ReportEdit() {
    PassUpValue(CValueMessage{this, GetId(), kCurveEdited});
}

// ---- Keys ----

bool CCurvePlot::DoKeyboard(const CKeyboardMessage& message) {
    return TakeKey(message);
}

bool CCurvePlot::TakeKey(const CKeyboardMessage& message) {
    if (fPoints.empty()) return false;
    if (message.GetId() == kMessage_KeyUp) {
        // Holding an arrow key moves the points repeatedly, and the edit is reported once, on
        // release. A release with no move before it is left to others.
        if (!message.GetKey().IsArrowKey() || !fMovedByKeys) return false;
        fMovedByKeys = false;
        ReportEdit();
        return true;
    }
    return message.GetId() == kMessage_KeyDown && TakeKeyDown(message);
}

bool CCurvePlot::TakeKeyDown(const CKeyboardMessage& message) {
    const CKeyInfo key = message.GetKey();
    const CModifierKeys modifiers = message.GetModifiers();
    const bool ctrl = modifiers.HasAny(kModifier_Ctrl);
    const bool shift = modifiers.HasAny(kModifier_Shift);
    const bool selection = !fSelection.empty();

    if (key.IsArrowKey()) {
        // Returning false leaves the key unhandled, so arrows without a selection, or with Ctrl,
        // are free for other uses.
        if (!selection || ctrl) return false;
        const int step = shift ? kLargeKeyStep : 1;
        // In curve units, where up means a higher output. The last branch can only be the left
        // arrow.
        const IntPoint delta = key.fVirtualKey == VK_UP      ? IntPoint{0, step}
                               : key.fVirtualKey == VK_DOWN  ? IntPoint{0, -step}
                               : key.fVirtualKey == VK_RIGHT ? IntPoint{step, 0}
                                                             : IntPoint{-step, 0};
        MoveSelection(delta);
        fMovedByKeys = true;
        return true;
    }
    // An equals sign with Shift counts as a plus.
    if (!ctrl && (key.fCharacter == U'+' || (key.fCharacter == U'=' && shift))) {
        SelectNext();
    } else if (!ctrl && key.fCharacter == U'-') {
        SelectPrevious();
    } else if (ctrl && selection && (key.fCharacter == U'D' || key.fCharacter == U'd')) {
        fSelection.clear();
        Recompute();
    } else if ((key.fVirtualKey == VK_BACK || key.fVirtualKey == VK_DELETE) && selection && !ctrl &&
               !modifiers.HasAny(kModifier_Alt)) {
        DeleteSelected();
    } else {
        return false;
    }
    // The dialog refreshes its fields and the picture from the curve.
    ReportEdit();
    return true;
}

void CCurvePlot::SelectNext() {
    const int count = static_cast<int>(fPoints.size());
    // Goes on from the index selected last and wraps: of three points, 2 is followed by 0. Without
    // a selection it starts at 0. TakeKey has already turned away an empty curve.
    const int next = fSelection.empty() ? 0 : fSelection.back() + 1;
    SelectOnly(next >= count ? 0 : next);
    Recompute();
}

void CCurvePlot::SelectPrevious() {
    const int count = static_cast<int>(fPoints.size());
    // Goes back from the index selected first: 0 is followed by the last point, which is also
    // where it starts without a selection.
    const int previous = fSelection.empty() ? count - 1 : fSelection.front() - 1;
    SelectOnly(previous < 0 ? count - 1 : previous);
    Recompute();
}

}  // namespace Project
