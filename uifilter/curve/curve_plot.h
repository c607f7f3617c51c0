#pragma once

#include "uifilter/curve/curve_backdrop.h"
#include "uifilter/curve/curve_point.h"
#include "windows/views/pane.h"

#include <cstdint>
#include <vector>

namespace Orvix {
class CKeyboardMessage;
class CPen;
class CSystemPort;
}  // namespace Orvix

namespace Project {

/// The 256 by 256 pane in which the user edits the toning curve: up to 16 control points, smooth or corners, through
/// which the spline solver draws the curve into a table of 256 outputs. Every finished edit (the end of a press, the
/// release of an arrow key after moving, a deletion or a change of the selection by key) passes up a value message
/// with the plot's id and kind kCurveEdited.
class CCurvePlot : public Orvix::CPane {
public:
    static constexpr Orvix::ChangeKind kCurveEdited = Orvix::ChangeKind::EditingBegan;
    static constexpr std::size_t kMaxPoints = 16;
    static constexpr int kTableSize = 256;

    enum class Mode : std::int32_t { Points, Table };

    CCurvePlot(Orvix::CView& parent, const Orvix::CViewBuildContext& context);

    // ---- What the dialog calls ----

    /// Clears the selection when the number of points changes. More than kMaxPoints are not drawn into the curve.
    void SetPoints(const std::vector<CurvePoint>& points);
    std::vector<CurvePoint> GetPoints();
    /// Borrowed; null removes it.
    void SetHistogram(ICurveBackdrop* histogram);
    bool IsDefault() const;
    void Reset();
    void ToggleReversed();
    bool IsReversed() const { return fReversed; }

    void SetSelectedCorner(bool corner);
    bool IsSelectedCorner() const;
    /// Of the single selected point, else -1.
    double GetSelectedInputPercent() const;
    double GetSelectedOutputPercent() const;
    /// Keeps the point two percent inside its neighbours.
    void GetSelectedInputRange(double& minimum, double& maximum) const;
    /// Nothing happens when the percentage is the one shown.
    void SetSelectedInputPercent(double percent);
    void SetSelectedOutputPercent(double percent);
    /// The dialog offers the plot its keys; true when taken.
    bool TakeKey(const Orvix::CKeyboardMessage& message);

    // ---- For everyone else ----

    const std::vector<int>& GetTable() const { return fTable; }
    const std::vector<int>& GetSelection() const { return fSelection; }
    std::size_t GetSelectionCount() const { return fSelection.size(); }
    /// -1 unless exactly one point is selected.
    int GetSingleSelectedIndex() const;
    std::int32_t GetGridDivisions() const { return fGridDivisions; }
    void SetGridDivisions(std::int32_t divisions);
    Mode GetMode() const { return fMode; }
    void SetMode(Mode mode);
    /// Free-table editing: the outputs are drawn and edited as they are.
    void SetTable(const std::vector<int>& table);

    virtual bool HasSingleSelection() const;
    virtual void Recompute();
    virtual void DeletePoint(int index);
    virtual void ConvertTableToPoints();
    virtual bool IsInputLocked() const { return false; }
    // Curve units: input to the right, output upwards, 0 to 255.
    virtual Orvix::IntPoint ViewToCurve(Orvix::IntPoint view) const;
    virtual Orvix::IntPoint CurveValueToView(double input, double output) const;
    virtual Orvix::IntPoint CurveToView(const CurvePoint& point) const;
    virtual Orvix::CColor GetCurveColor() const;
    virtual int HitTestPoint(Orvix::IntPoint curve) const;
    virtual bool IsNearCurve(Orvix::IntPoint curve) const;
    virtual void DeleteSelected();
    virtual void MoveSelection(Orvix::IntPoint delta);
    /// The view point is first brought into the content frame; the input is at most 255.
    virtual Orvix::IntPoint ViewToCurveClamped(Orvix::IntPoint view) const;

protected:
    virtual void DrawTable(Orvix::CSystemPort& port, const Orvix::CPen& pen, const std::vector<int>& table);
    virtual void DrawCurve(Orvix::CSystemPort& port, const Orvix::CPen& pen);
    virtual void DrawPoint(Orvix::CSystemPort& port, std::size_t index, bool selected);
    virtual void DrawGrid(Orvix::CSystemPort& port, const Orvix::IntRect& frame);

    void OnDraw(const Orvix::CDrawArea& area) override;
    void OnPrimaryDown(const Orvix::CMouseEventInfo& event) override;
    void OnContextDown(const Orvix::CMouseEventInfo& event) override;
    bool TrackStart(Orvix::CViewTracker& tracker) override;
    bool TrackStep1(Orvix::CViewTracker& tracker, bool moved, bool modifiersChanged) override;
    void TrackEnd(Orvix::CViewTracker& tracker, bool cancelled) override;
    bool DoKeyboard(const Orvix::CKeyboardMessage& message) override;

private:
    void TrackPress(const Orvix::CMouseEventInfo& event);
    void PressAt(Orvix::IntPoint curve, Orvix::CModifierKeys modifiers);
    void PressOnPoint(int index, Orvix::CModifierKeys modifiers);
    void InsertPointAt(Orvix::IntPoint curve, Orvix::CModifierKeys modifiers);
    void FillTableAlong(Orvix::IntPoint from, Orvix::IntPoint to);
    bool IsSelected(int index) const;
    void SelectOnly(int index);
    void AddToSelection(int index);
    /// Brings a point in curve units into the frame's range: inputs 0 to 255, outputs 0 to 256.
    static Orvix::IntPoint ClampToPlot(Orvix::IntPoint curve);
    /// The limits between which point `index` may move without passing its neighbours.
    double LowerLimit(std::size_t index) const;
    double UpperLimit(std::size_t index) const;
    void ReportEdit();
    bool TakeKeyDown(const Orvix::CKeyboardMessage& message);
    void SelectNext();
    void SelectPrevious();

    std::vector<CurvePoint> fPoints;
    std::vector<int> fTable;
    std::int32_t fGridDivisions = 4;
    std::vector<int> fSelection;  ///< in the order of selecting
    bool fReversed = false;
    bool fMovedByKeys = false;
    Mode fMode = Mode::Points;
    Orvix::IntPoint fLastPosition;
    ICurveBackdrop* fHistogram = nullptr;
    float fScale = 1.0f;         ///< view units per curve unit
    float fInverseScale = 1.0f;  ///< curve units per view unit
};

}  // namespace Project
