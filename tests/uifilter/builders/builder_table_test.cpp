// Every class that layout text can name, built from the text that a user of the class would write, shown and closed:
// the builder of each registered name makes a view of exactly that class, or, for the classes that layouts only
// describe, makes none.
#include "controls/buttons/check_button.h"
#include "controls/buttons/push_button.h"
#include "controls/buttons/radio_button.h"
#include "controls/choices/combo_box.h"
#include "controls/choices/radio_popup.h"
#include "controls/drawn_buttons/button.h"
#include "controls/drawn_buttons/custom_button.h"
#include "controls/drawn_buttons/icon_button.h"
#include "controls/drawn_buttons/tool_button.h"
#include "controls/fields/edit_number.h"
#include "controls/fields/edit_string.h"
#include "controls/native/system_control.h"
#include "controls/native/system_pane.h"
#include "controls/scroll_bars/custom_scrollbar.h"
#include "controls/scroll_bars/scroll_bar.h"
#include "controls/sliders/angle_slider.h"
#include "controls/sliders/edit_popup_slider.h"
#include "controls/sliders/edit_slider.h"
#include "controls/sliders/popup_slider.h"
#include "controls/sliders/velmora_slider.h"
#include "controls/static_text/static_text.h"
#include "layout/building/builder_registry.h"
#include "layout/building/view_build_context.h"
#include "panes/frames/case_pane.h"
#include "panes/frames/frame_insert.h"
#include "panes/frames/frame_pane.h"
#include "panes/frames/group_pane.h"
#include "panes/frames/static_image.h"
#include "panes/frames/switch_pane.h"
#include "panes/frames/switch_popup.h"
#include "panes/frames/tabbed_frame.h"
#include "panes/frames/tabbed_pane.h"
#include "panes/grids/grid_pane.h"
#include "panes/grids/tool_grid.h"
#include "panes/lists/list_box.h"
#include "panes/lists/list_sheet.h"
#include "panes/menus/flyout_popup.h"
#include "panes/menus/icon_button_drop_down.h"
#include "panes/menus/menu_bar_pane.h"
#include "panes/menus/menu_popup.h"
#include "panes/menus/well_popup.h"
#include "panes/progress/progress_bar.h"
#include "panes/progress/system_progress.h"
#include "panes/progress/zoom_panel.h"
#include "panes/progress/zoom_progress_combo.h"
#include "panes/scrolling/scale_pane.h"
#include "panes/scrolling/scroll_pane.h"
#include "panes/scrolling/scroller.h"
#include "panes/scrolling/zoom_pane.h"
#include "panes/sheets/cell_sheet.h"
#include "panes/sheets/sheet.h"
#include "panes/size_bars/size_bar.h"
#include "panes/tabs/tab_enclosure.h"
#include "panes/tabs/tab_pane.h"
#include "tests/uifilter/plugin_view_fixture.h"
#include "tests/uifilter/preview_link_fixture.h"
#include "uifilter/curve/curve_plot.h"
#include "uifilter/curve/gray_ramp.h"
#include "uifilter/exposure/ev_thumbnail.h"
#include "uifilter/histogram/histogram.h"
#include "uifilter/preview/preview_pane.h"
#include "uifilter/thumbnails/thumbnails.h"
#include "windows/alerts/alert.h"
#include "windows/mdi/document_window.h"
#include "windows/mdi/mdi_frame.h"
#include "windows/mdi/mdi_pane.h"
#include "windows/popups/popup.h"
#include "windows/size_box/size_box.h"
#include "windows/window/dialog.h"
#include "windows/window/floater.h"
#include "windows/window/thread_windows.h"
#include "windows/window/toolbar.h"

#include <memory>
#include <set>
#include <string>
#include <typeinfo>

namespace Project {
namespace {

using namespace Orvix;

/// The view that each row asks for carries this id.
constexpr const char* kSubject = "table/subject";

// One class and what its builder has to make. The arrays of rows feed two kinds of check: the
// names alone are compared with the registry, and the text of each row is built and its result
// compared with the type.
struct Row {
    // Matched letter for letter with the registered name, and also the trace label that tells
    // which row failed.
    const char* className;
    /// The entries of the window's body, for a pane; the whole text, for a window.
    std::string text;
    // The exact dynamic type wanted, so a builder that makes a base or a derived class fails the
    // row. Holding a reference is enough, because the object that typeid yields lives until the
    // program ends.
    const std::type_info& type;
    /// False for a pane that stays hidden until something else shows it.
    bool shown;
};

// Fills a row with the class given twice: as a type, which the compiler checks, and as the name
// that layout text uses. The two are not tied together here, so a row whose name and type disagree
// shows only when its view is built and compared.
template <class T>
Row Make(const char* className, std::string text, bool shown = true) {
    // The text is taken by value and moved on, so each row owns its string, while the name stays a
    // pointer and has to be a literal or something as long-lived.
    return {className, std::move(text), typeid(T), shown};
}

// Panes and controls, each in a window of its own.
const Row kPanes[] = {
    Make<CPane>("CPane", "CPane(view_id: 'table/subject', width: 40, height: 30);"),
    Make<CSizeBox>("CSizeBox",
                   "CPane(width: 60, height: 40); CSizeBox(view_id: 'table/subject', width: 15, "
                   "height: 15, size_filler: true);"),
    Make<CSystemControl>("CSystemControl", "CSystemControl(view_id: 'table/subject', width: 50, height: 20);"),
    Make<CSystemPane>("CSystemPane", "CSystemPane(view_id: 'table/subject', width: 40, height: 30);"),
    Make<CPushButton>("CPushButton",
                      "CPushButton(view_id: 'table/subject', button_label: 'OK', default_button: "
                      "true);"),
    Make<CCheckButton>("CCheckButton",
                       "CCheckButton(view_id: 'table/subject', button_label: 'Remove ghosts', button_value: kOn);"),
    Make<CRadioButton>("CRadioButton", "CRadioButton(view_id: 'table/subject', button_label: '16 Bit');"),
    Make<CEditString>("CEditString", "CEditString(view_id: 'table/subject', text_characters: 12);"),
    Make<CEditNumber>("CEditNumber", "CEditNumber(view_id: 'table/subject', text_digits: 6);"),
    Make<CStaticText>("CStaticText", "CStaticText(view_id: 'table/subject', text: 'Exposure:');"),
    Make<CRadioPopup>("CRadioPopup", "CRadioPopup(view_id: 'table/subject', width: 140);"),
    Make<CComboBox>("CComboBox", "CComboBox(view_id: 'table/subject', width: 140, combo_editable: true);"),
    Make<CScrollBar>("CScrollBar", "CScrollBar(view_id: 'table/subject', width: 120, height: 16, slider_maximum: 10);"),
    Make<CCustomScrollbar>("CCustomScrollbar",
                           "CCustomScrollbar(view_id: 'table/subject', width: 120, "
                           "slider_orientation: kSlider_Horizontal, slider_maximum: 10);"),
    Make<CCustomButton>("CCustomButton", "CCustomButton(view_id: 'table/subject');"),
    Make<CButton>("CButton",
                  "CButton(view_id: 'table/subject', button_kind: kCheckButton, "
                  "button_style: kButtonStyle_Bevel);"),
    Make<CIconButton>("CIconButton", "CIconButton(view_id: 'table/subject', icon: 'P_Reset_SM.png');"),
    Make<CToolButton>("CToolButton", "CToolButton(view_id: 'table/subject', icon: 'P_Reset_SM.png');"),
    Make<CVelmoraSlider>("CVelmoraSlider",
                         "CVelmoraSlider(view_id: 'table/subject', width: 180, slider_maximum: 255, slider_value: 9);"),
    Make<CEditSlider>("CEditSlider", "CEditSlider(view_id: 'table/subject', slider_maximum: 100, slider_value: 25);"),
    Make<CAngleSlider>("CAngleSlider",
                       "CAngleSlider(view_id: 'table/subject', slider_maximum: 360, slider_value: 60);"),
    Make<CPopupSlider>("CPopupSlider",
                       "CPopupSlider(view_id: 'table/subject', icon: 'P_Reset_SM.png', "
                       "button_style: kButtonStyle_Tool, slider_maximum: 100);"),
    Make<CEditPopupSlider>("CEditPopupSlider",
                           "CEditPopupSlider(view_id: 'table/subject', slider_maximum: 250, "
                           "slider_value: 128, decimal_digits: 0);"),
    Make<CFramePane>("CFramePane",
                     "CFramePane(view_id: 'table/subject', frame_style: kFrameIn3D, frame_size: 2, "
                     "width: 60, height: 40);"),
    Make<CGroupPane>("CGroupPane",
                     "CGroupPane(view_id: 'table/subject', placement: place_column, margin: 8) { "
                     "CStaticText(text: 'Inside'); }"),
    Make<CFrameInsert>("CFrameInsert", "CFrameInsert(view_id: 'table/subject', width: 80, height: 20);"),
    Make<CSwitchPane>("CSwitchPane",
                      "CSwitchPane(view_id: 'table/subject', case_id: 'table/a') { "
                      "CCasePane(view_id: 'table/a', title: 'First') { CPane(width: 40, height: 20); } "
                      "CCasePane(view_id: 'table/b', title: 'Second'); }"),
    Make<CCasePane>("CCasePane",
                    "CSwitchPane(view_id: 'table/switch', case_id: 'table/subject') { "
                    "CCasePane(view_id: 'table/subject', title: 'First') { CPane(width: 40, height: 20); } "
                    "CCasePane(view_id: 'table/b', title: 'Second'); }"),
    Make<CSwitchPopup>("CSwitchPopup",
                       "CSwitchPane(view_id: 'table/switch', case_id: 'table/a') { "
                       "CCasePane(view_id: 'table/a', title: 'First'); "
                       "CCasePane(view_id: 'table/b', title: 'Second'); } "
                       "CSwitchPopup(view_id: 'table/subject', switch_id: 'table/switch', width: 120);"),
    Make<CTabbedFrame>("CTabbedFrame",
                       "CTabbedFrame(view_id: 'table/subject', case_id: 'table/a', width: 260, "
                       "height: 110) { CTabbedPane(view_id: 'table/a', title: 'Basic'); "
                       "CTabbedPane(view_id: 'table/b', title: 'Advanced'); }"),
    Make<CTabbedPane>("CTabbedPane",
                      "CTabbedFrame(view_id: 'table/tabs', case_id: 'table/subject', width: 260, "
                      "height: 110) { CTabbedPane(view_id: 'table/subject', title: 'Basic') { "
                      "CPane(width: 60, height: 30); } "
                      "CTabbedPane(view_id: 'table/b', title: 'Advanced'); }"),
    Make<CStaticImage>("CStaticImage",
                       "CStaticImage(view_id: 'table/subject', icon: 'P_Reset_SM.png', "
                       "frame_style: kFrameIn3D, interior_width: 24, interior_height: 24);"),
    Make<CMenuPopup>("CMenuPopup", "CMenuPopup(view_id: 'table/subject', width: 60, height: 20);"),
    Make<CFlyoutPopup>("CFlyoutPopup", "CFlyoutPopup(view_id: 'table/subject');"),
    Make<CIconButtonDropDown>("CIconButtonDropDown",
                              "CIconButtonDropDown(view_id: 'table/subject', width: 24, height: 24);"),
    Make<CMenuBarPane>("CMenuBarPane", "CMenuBarPane(view_id: 'table/subject', width: 200, height: 20);"),
    Make<CWellPopup>("CWellPopup", "CWellPopup(view_id: 'table/subject', width: 90, height: 22);"),
    Make<CScrollPane>("CScrollPane",
                      "CScrollPane(view_id: 'table/subject', width: 100, height: 60, "
                      "view_binding: kBind_Scrollable, view_bounds_width: 300, "
                      "view_bounds_height: 200);"),
    Make<CScalePane>("CScalePane",
                     "CScalePane(view_id: 'table/subject', width: 100, height: 60, "
                     "view_binding: kBind_Scrollable, view_bounds_width: 300, view_bounds_height: 200);"),
    Make<CZoomPane>("CZoomPane",
                    "CZoomPane(view_id: 'table/subject', width: 100, height: 60, "
                    "view_binding: kBind_Scrollable, view_bounds_width: 300, view_bounds_height: 200);"),
    Make<CScroller>("CScroller",
                    "CScroller(view_id: 'table/subject', width: 200, height: 100) { "
                    "CScrollPane(frame_interior: kInterior_ScrollerPane, "
                    "view_binding: kBind_Scrollable + kBind_Sizeable, view_bounds_width: 600, "
                    "view_bounds_height: 400); }"),
    Make<CProgressBar>("CProgressBar", "CProgressBar(view_id: 'table/subject', width: 100, height: 9);"),
    Make<CSystemProgress>("CSystemProgress", "CSystemProgress(view_id: 'table/subject');"),
    Make<CZoomPanel>("CZoomPanel", "CZoomPanel(view_id: 'table/subject');"),
    Make<CZoomProgressCombo>("CZoomProgressCombo", "CZoomProgressCombo(view_id: 'table/subject');"),
    Make<CSheet>("CSheet",
                 "CSheet(view_id: 'table/subject', width: 100, height: 50, view_bounds_width: 300, "
                 "view_bounds_height: 200);"),
    Make<CCellSheet>("CCellSheet", "CCellSheet(view_id: 'table/subject', width: 120, height: 60, cell_size: 20);"),
    // Its dock shows it, when it becomes the current one.
    Make<CTabPane>("CTabPane", "CTabPane(view_id: 'table/subject', width: 120, height: 80);", false),
    Make<CTabEnclosurePane>("CTabEnclosurePane",
                            "CTabEnclosurePane(view_id: 'table/subject', width: 120, height: 80);"),
    Make<CGridPane>("CGridPane",
                    "CGridPane(view_id: 'table/subject', cell_count: 2, cell_size: 36, "
                    "cell_spacing: 2) { CStaticImage(frame_interior: 0, icon: 'P_Reset_SM.png'); "
                    "CStaticImage(frame_interior: 3, icon: 'P_Reset_SM.png'); }"),
    Make<CToolGrid>("CToolGrid",
                    "CToolGrid(view_id: 'table/subject', cell_count_x: 2, tool_frame: kToolFrame_LDiv) { "
                    "CToolButton(frame_interior: 0, icon: 'P_Reset_SM.png'); "
                    "CToolButton(frame_interior: 1, icon: 'P_Reset_SM.png'); }"),
    Make<CListBox>("CListBox", "CListBox(view_id: 'table/subject', width: 100, height: 60);"),
    Make<CListSheet>("CListSheet", "CListSheet(view_id: 'table/subject', width: 100, height: 60);"),
    Make<CSizeBar>("CSizeBar",
                   "CPane(view_id: 'table/left', width: 60, height: 80); "
                   "CSizeBar(view_id: 'table/subject', left_id: 'table/left', right_id: 'table/right'); "
                   "CPane(view_id: 'table/right', width: 60, height: 80);"),
    Make<CVerticalSizeBar>("CVerticalSizeBar",
                           "CPane(view_id: 'table/left', width: 60, height: 80); "
                           "CVerticalSizeBar(view_id: 'table/subject', left_id: 'table/left', "
                           "right_id: 'table/right', height: 80); "
                           "CPane(view_id: 'table/right', width: 60, height: 80);"),
    Make<CHorizontalSizeBar>("CHorizontalSizeBar",
                             "CFramePane(placement: place_column) { "
                             "CPane(view_id: 'table/top', width: 80, height: 40); "
                             "CHorizontalSizeBar(view_id: 'table/subject', top_id: 'table/top', "
                             "bottom_id: 'table/bottom', width: 80); "
                             "CPane(view_id: 'table/bottom', width: 80, height: 40); }"),
    // The plug-in's own.
    Make<PPreviewPane>("PPreviewPane",
                       "PPreviewPane(view_id: 'table/subject', width: 160, height: 120, "
                       "frame_interior: kInterior_ScrollerPane, view_binding: kBind_Scrollable);"),
    Make<PThumbnails>("PThumbnails",
                      "PThumbnails(view_id: 'table/subject', width: 300, height: 100, "
                      "cell_size_x: 130, cell_spacing_x: 10, cell_one_dimension: true, "
                      "cell_flow_right: true);"),
    Make<PHistogram>("PHistogram", "PHistogram(view_id: 'table/subject', width: 256, height: 80);"),
    Make<CCurvePlot>("CCurvePlot", "CCurvePlot(view_id: 'table/subject', width: 256, height: 256);"),
    Make<CGrayRamp>("CGrayRamp", "CGrayRamp(view_id: 'table/subject', width: 9, height: 257);"),
    Make<PEVThumbnail>("PEVThumbnail", "PEVThumbnail(view_id: 'table/subject', width: 160, height: 120);"),
};

// Windows made by the layout itself. A document window's owner is the frame of the row before it.
const Row kWindows[] = {
    Make<CWindow>("CWindow",
                  "CWindow(window_title: 'Plain', window_features: kWin_CanMove + kWin_CanTarget) { "
                  "CPane(width: 80, height: 40); }"),
    Make<CDialog>("CDialog",
                  "CDialog(window_title: 'Dialog', window_features: kWin_CanMove + kWin_CanTarget) { "
                  "CPushButton(button_label: 'OK'); }"),
    Make<CAlert>("CAlert",
                 "CAlert(window_title: 'Alert', window_features: kWin_CanMove) { "
                 "CStaticText(text: 'Something happened.'); }"),
    Make<CPopup>("CPopup", "CPopup() { CPane(width: 80, height: 40); }"),
    Make<CToolbar>("CToolbar",
                   "CToolbar(window_features: kWin_CanBullseye, margin: 4) { "
                   "CIconButton(icon: 'P_Reset_SM.png'); }"),
    Make<CFloater>("CFloater",
                   "CFloater(window_title: 'Floater', window_features: kWin_CanMove + kWin_CanClose, "
                   "margin: 4) { CPane(width: 80, height: 40); }"),
    Make<CMDIFrame>("CMDIFrame",
                    "CMDIFrame(window_title: 'Frame', window_features: kWin_CanMove + kWin_CanSize + "
                    "kWin_CanTarget, margin: 0) { "
                    "CMDIPane(view_id: 'Orvix/MDIFrame/MDIPane', width: 320, height: 200); }"),
    Make<CDocumentWindow>("CDocumentWindow",
                          "CDocumentWindow(window_title: 'Document', window_features: kWin_CanMove + kWin_CanTarget, "
                          "margin: 10) { CPane(width: 120, height: 60); }"),
};

/// Registered, and lay a view out, but make none: the classes are abstract, or stand for the layout's own root.
const char* const kMakeNothing[] = {"CView", "CContext", "CCustomSlider", "CSystemButton"};

/// Made only by the window that holds them: the frame's client pane.
const char* const kMadeInAWindow[] = {"CMDIPane"};

/// Configure the dialog that the plug-in made, into which the layout is loaded, and make no window of their own.
const char* const kConfigureTheTarget[] = {"PDialog", "PSetEVDialog"};

// The fixture of the table's tests. It puts a preview link in the global place for the length of
// one test, and offers the two steps that the tests share: building a window from text, and
// showing and closing it. GoogleTest makes a new fixture for each test, so no link is carried from
// one to the next.
class BuilderTable : public PluginViewTest {
protected:
    // Members are constructed before this body runs, so the global pointer is given a finished
    // link.
    BuilderTable() { PreviewLink::gCurrent = &fPreviewLink; }
    // The body of a destructor runs before the members are destroyed, so the global pointer is
    // cleared while the link still exists and is not left dangling for a later test.
    ~BuilderTable() override { PreviewLink::gCurrent = nullptr; }

    // Builds the whole text and hands its top view over as a window that the caller owns. The
    // result is null when the text makes nothing, or when its top view is not a window, as with a
    // bare CPane entry; callers must therefore assert on it before use. The owner is passed on to
    // the build context.
    static std::unique_ptr<CWindow> Build(const std::string& text, CMessenger* owner) {
        // The context ends with this call, while the window that it generated lives on in the
        // caller.
        CViewBuildContext context{{.owner = owner}};
        std::unique_ptr<CView> top{context.Generate(text)};
        auto* const window = dynamic_cast<CWindow*>(top.get());
        // On this way out the view, if there is one, still belongs to the first pointer and is
        // destroyed with it.
        if (!window) return nullptr;
        // Ownership passes from the pointer to the base class to one to the window. Without the
        // release both would delete the same object. The returned pointer can be dropped, because
        // the cast above already holds the same object under its window type.
        top.release();
        return std::unique_ptr<CWindow>{window};
    }

    // Takes the window through its life on the screen but leaves the object to the caller, who may
    // still ask it questions after the close. The order matters: the wait makes sure that the
    // window has really appeared, so that a close of something not yet shown cannot pass for a
    // success.
    static void ShowAndClose(CWindow& window) {
        window.Start();
        // The Windows call promises only a nonzero value for a visible window, hence the
        // comparison with FALSE and not with TRUE.
        WaitUntil([&] { return ::IsWindowVisible(window.GetWindowHandle()) != FALSE; });
        Settle();
        window.Close();
        // The object outlives its system window, and an empty handle is the sign that the close
        // went through before this function returned.
        EXPECT_EQ(window.GetWindowHandle(), nullptr);
    }

    // The global pointer refers to this object from the constructor's body to the destructor's, so
    // it has to live as long as the fixture and not in a single test's body.
    PreviewLink fPreviewLink;
};

// Holds the table and the registry to each other in both directions. The names of all five lists
// go into one set, where a failed insertion means that a name stands twice, within a list or
// across two of them. A class newly registered therefore fails here until it is put into exactly
// one list, the one that says how its builder behaves.
TEST_F(BuilderTable, EveryRegisteredNameHasItsRowAndEveryRowItsBuilder) {
    std::set<std::string> rows;
    for (const Row& row : kPanes)
        EXPECT_TRUE(rows.insert(row.className).second) << row.className;
    for (const Row& row : kWindows)
        EXPECT_TRUE(rows.insert(row.className).second) << row.className;
    for (const char* name : kMakeNothing)
        EXPECT_TRUE(rows.insert(name).second) << name;
    for (const char* name : kConfigureTheTarget)
        EXPECT_TRUE(rows.insert(name).second) << name;
    for (const char* name : kMadeInAWindow)
        EXPECT_TRUE(rows.insert(name).second) << name;

    // A set, so the order in which the registry walks its names does not matter, and a name met
    // twice would count once.
    std::set<std::string> registered;
    BuilderRegistry::ForEach([&](std::string_view name, const CViewBuilderBase&) {
        // Makes a string of its own from the view, so nothing here depends on how long the
        // registry's text lives.
        registered.emplace(name);
        // The same answer for each name, since the comparison below needs the walk to reach the
        // last one.
        return true;
    });
    // Fails both for a builder without a row and for a row without a builder.
    EXPECT_EQ(registered, rows);
    // The equality above would still hold if a class vanished from the registry and the lists
    // together, and this number catches that. It is the sum of the lists: 62 panes, 8 windows, 4
    // that make nothing, 2 that configure their target and 1 made inside a window, which gives 77.
    // Adding or removing a class means changing it too.
    EXPECT_EQ(registered.size(), 77u);
}

// Puts each row's entries into a fresh window, shows it, finds the subject by its id and compares
// its type, visibility and frame with the row. An ASSERT that fails leaves the whole test, so the
// rows after it go unchecked; the EXPECT lines let the loop go on.
TEST_F(BuilderTable, EachPaneClassIsBuiltShownAndClosed) {
    // The preview shows a computed merge, which only a plug-in object holds outside this test.
    BuilderRegistry::Register<LinkedPreviewBuilder>("PPreviewPane");
    for (const Row& row : kPanes) {
        // Adds the class name to whatever fails in this pass, as the checks below are the same
        // lines for every row.
        SCOPED_TRACE(row.className);
        // The row's text stands between the braces of the window, so it may hold several entries.
        // The size bars need this: CSizeBar is written between the two panes that it names, and
        // placement in a row sets the three side by side.
        const std::unique_ptr<CWindow> window = Build(
            "CWindow(window_title: 'Builders', window_features: kWin_CanMove + kWin_CanTarget, "
            "window_position_x: 80, window_position_y: 80, placement: place_row, margin: 10, spacing: 6) { " +
                row.text + " }",
            CurrentProcess());
        ASSERT_TRUE(window);
        // The window is started and active before anything is checked, because visibility is part
        // of what the row promises.
        window->Start();
        ActivateAndWait(*window);
        // The subject need not be a direct child: the row of CCasePane has it inside a
        // CSwitchPane, and that of CHorizontalSizeBar inside a CFramePane. The search by id has to
        // reach those too.
        const CPane* const pane = window->FindChild(RegisterObjectId(kSubject));
        ASSERT_TRUE(pane);
        // Applied to the object and not to the pointer, typeid gives the class that was really
        // made, even through a pointer to CPane. The assertion before it matters, since typeid of
        // a null pointer's target throws.
        EXPECT_EQ(typeid(*pane), row.type) << typeid(*pane).name();
        // Compared with the row and not simply with true: CTabPane is expected to be hidden, and
        // would fail if it showed itself.
        EXPECT_EQ(pane->IsVisible(), row.shown);
        // Asked of hidden panes as well: CTabPane must have been given its place by the layout
        // although it does not show.
        EXPECT_FALSE(pane->GetFrame().IsEmpty());
        Settle();
        // The pane belongs to the window's content, so it is not used from here on. The window
        // object itself goes at the end of the pass, before the next row builds its own at the
        // same position.
        window->Close();
        EXPECT_EQ(window->GetWindowHandle(), nullptr);
    }
}

// Builds each window class from its complete text and goes through the rows in order, with one
// dependency between them: the frame made by the CMDIFrame row stays open and becomes the owner of
// the document that follows. With those two rows exchanged, the document would be built with a
// null owner.
TEST_F(BuilderTable, EachWindowClassIsBuiltShownAndClosed) {
    // Declared outside the loop so that the frame survives its own pass. It stays empty until the
    // CMDIFrame row has been reached.
    std::unique_ptr<CWindow> frame;
    for (const Row& row : kWindows) {
        SCOPED_TRACE(row.className);
        const bool document = row.type == typeid(CDocumentWindow);
        // The cast gives both branches the messenger type that Build takes. Only the document
        // belongs to the frame; the other windows belong to the process.
        std::unique_ptr<CWindow> window =
            Build(row.text, document ? static_cast<CMessenger*>(frame.get()) : CurrentProcess());
        ASSERT_TRUE(window);
        // Tells a CDialog or CAlert from a plain CWindow, which a cast to the window type would
        // accept just as well.
        EXPECT_EQ(typeid(*window), row.type) << typeid(*window).name();
        if (row.type == typeid(CMDIFrame)) {
            // Stays open for the document of the next row, which lives in its client.
            window->Start();
            // The client window is checked just below, and Windows reports a child as visible only
            // when its parents are visible too, so the frame has to have appeared first.
            WaitUntil([&] { return ::IsWindowVisible(window->GetWindowHandle()) != FALSE; });
            // The cast is to a reference, so if the builder made some other class it throws, and
            // the test fails here instead of going on with a wrong object.
            const CMDIPane* const pane = dynamic_cast<CMDIFrame&>(*window).GetMDIPane();
            ASSERT_NE(pane, nullptr);
            // This is where CMDIPane is checked, the one name that has no row to build because the
            // frame makes it.
            EXPECT_EQ(typeid(*pane), typeid(CMDIPane));
            EXPECT_TRUE(::IsWindowVisible(pane->GetClientWindow()));
            // Moves the frame out of the pass and skips the closing below, which would leave the
            // next row's document without a living owner.
            frame = std::move(window);
            continue;
        }
        ShowAndClose(*window);
        if (document) {
            // Read after the close, which works because the object still exists without its system
            // window. The kind shows that the document became a child of the frame and not a
            // window on its own.
            EXPECT_EQ(window->GetKind(), kWin_MDIDocument);
        }
    }
    // Guards the call below, and fails if the table has lost its frame row, in which case the
    // document was not tested inside a frame either.
    ASSERT_TRUE(frame);
    // Closed last, when the document has been closed and destroyed in its own pass.
    frame->Close();
}

// Loads each of these names beside an ordinary pane and checks two things that could fail
// separately: no view comes of it, and the layout still keeps room for it.
TEST_F(BuilderTable, AbstractClassesLayOutButMakeNoView) {
    for (const char* name : kMakeNothing) {
        SCOPED_TRACE(name);
        // The same window without the tested entry, as the measure to subtract. Spacing is zero in
        // both texts, so the widths differ by the entry's own 30 and by no gap before it; margins
        // and the first pane cancel out.
        const std::string alone =
            "CWindow(placement: place_row, margin: 10, spacing: 0) { "
            "CPane(width: 20, height: 20); }";
        const std::string text =
            "CWindow(placement: place_row, margin: 10, spacing: 0) { "
            "CPane(width: 20, height: 20); " +
            std::string{name} + "(view_id: 'table/subject', width: 30, height: 20); }";
        // Made directly and not through Build, so that the text is loaded into a window that
        // already exists and its children can be counted without showing it.
        CWindow window{CurrentProcess(), kWin_Document, kWin_CanMove, {}, {}};
        window.LoadLayoutText(text);
        // A missing id alone would not prove the point, since a view could have been made without
        // it. The count that follows settles it: the pane of width 20 is the only child.
        EXPECT_EQ(window.FindChild(RegisterObjectId(kSubject)), nullptr);
        EXPECT_EQ(window.CountChildren(), 1u);
        // The class still takes its place in the row.
        EXPECT_EQ(CViewBuildContext{}.MeasureOnly(text).x - CViewBuildContext{}.MeasureOnly(alone).x, 30);
        window.Close();
    }
}

// Loads each name as the root of a layout into a plain CDialog, then checks that the root's title
// and its button arrived in that dialog and that no second window came into being.
TEST_F(BuilderTable, ThePluginsDialogClassesConfigureTheDialogTheyAreLoadedInto) {
    for (const char* name : kConfigureTheTarget) {
        SCOPED_TRACE(name);
        CDialog dialog{
            CurrentProcess(), kWin_CanMove | kWin_CanTarget, WindowPlacement{kMonitor_Main, {}, {60, 60}}, {}};
        // The tested name takes the place where a window class would stand in other layouts, so
        // its builder meets a target that is already there.
        dialog.LoadLayoutText(std::string{name} +
                              "(window_title: 'Loaded', margin: 10) { CPushButton(view_id: 'table/subject', "
                              "button_label: 'OK'); }");
        // The title is written on the root entry, so finding it here shows that the root's own
        // settings reached the dialog, not only its children.
        EXPECT_EQ(dialog.GetTitle(), "Loaded");
        EXPECT_NE(dialog.FindChild(RegisterObjectId(kSubject)), nullptr);
        // Counts the windows of this thread, the dialog among them although it has not been
        // started yet. One means that the dialog is alone; a builder that made its own window
        // would give two. The count relies on windows of earlier passes and tests being gone.
        int windows = 0;
        ForEachThreadWindow([&](CWindow&) { ++windows; });
        EXPECT_EQ(windows, 1) << "made a window of its own";
        // Shows that the configured dialog still opens and closes as usual. It comes after the
        // count, and the dialog is destroyed at the end of the pass, so the next name starts again
        // from no windows.
        ShowAndClose(dialog);
    }
}

}  // namespace
}  // namespace Project
