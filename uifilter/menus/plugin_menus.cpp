/*
 * Builds the plug-in's menus from fixed tables. A menu with several items fills a local array of
 * ItemSpec in its constructor and hands it to AddItems, which turns the entries into command items
 * and separators in table order. PMenuBar adds the menus of the bar one by one and clears a
 * half-built bar when one of them fails. The fly-out and zoom menus stand apart from the bar and
 * are known by an identifier instead of a title. An item only names its command, so a new one also
 * needs a branch where commands and menu messages are answered.
 */
#include "uifilter/menus/plugin_menus.h"

#include "core/ids/standard_ids.h"
#include "panes/menus/text_item.h"
#include "uifilter/ids/plugin_ids.h"

#include <span>

namespace Project {

using namespace Orvix;

namespace {

/// One entry of a fixed menu; an entry without text is a separator.
struct ItemSpec {
    // Null is what marks a separator. AddItems tests the pointer and not the length, so an empty
    // string would still make a command item.
    const char* text;
    CObjID command;
    KeyShortcut key;
    MenuItemOptions options;
};

// The tables' short name for the framework's command modifier, the same one that FindZoomKey
// matches for the preview's zoom keys.
constexpr CModifierKeys kCtrl = kModifier_Command;
constexpr CModifierKeys kCtrlShift = kModifier_Command | kModifier_Shift;

// Only the null text counts: AddItems never looks at the other three fields of such an entry.
ItemSpec Separator() {
    return {nullptr, {}, {}, {}};
}

// Reads the table only during the call, as the tables are locals of the menu constructors; the
// texts are string literals and last as long as the program. The command item takes its key before
// its command, the reverse of the field order in ItemSpec.
void AddItems(CMenu& menu, std::span<const ItemSpec> items) {
    for (const ItemSpec& item : items) {
        if (!item.text)
            menu.Add<CSeparatorItem>();
        else
            menu.Add<CCommandItem>(item.text, item.key, item.command, item.options);
    }
}

}  // namespace

PMenuBar::PMenuBar() {
    // The destructor of PMenuBar does not run when its constructor throws. If the Layer menu
    // failed, File, Edit and Image would already be in the bar, so they are cleared here before
    // the exception goes on to the caller.
    try {
        Add<CPiFileMenu>();
        Add<CPiEditMenu>();
        Add<CPiImageMenu>();
        Add<CPiLayerMenu>();
        Add<CPiTypeMenu>();
        Add<CPiSelectMenu>();
        Add<CPiFilterMenu>();
        Add<CPi3DMenu>();
        Add<CPiViewMenu>();
        Add<CPiWindowMenu>();
        Add<CPiHelpMenu>();
    } catch (...) {
        Clear();
        throw;
    }
}

PMenuBar::~PMenuBar() = default;

CPiFileMenu::CPiFileMenu() : CMenu("$$$/Project/Brightstack/Menu/File/Title=File", kMenu_File, MenuOptions{}) {}
// The items go while the object is still of its own class; once the base destructor runs, virtual
// calls no longer reach the derived class. The other menu classes here do the same.
CPiFileMenu::~CPiFileMenu() {
    DisposeItems();
}

CPiEditMenu::CPiEditMenu() : CMenu("$$$/Project/Brightstack/Menu/Edit/Title=Edit", kMenu_Edit, MenuOptions{}) {
    // Undo and Redo share the Z key and differ only by Shift. Clear has a bare Backspace with no
    // modifier. The plug-in's DoMenu enables the Edit menu itself but passes these items on to its
    // base class.
    const ItemSpec items[] = {
        {"$$$/Project/Brightstack/Menu/Edit/Undo=Undo", kCommand_Undo, {KeyCode::Z, kCtrl}, {}},
        {"$$$/Project/Brightstack/Menu/Edit/Redo=Redo", kCommand_Redo, {KeyCode::Z, kCtrlShift}, {}},
        Separator(),
        {"$$$/Project/Brightstack/Menu/Edit/Cut=Cut", kCommand_Cut, {KeyCode::X, kCtrl}, {}},
        {"$$$/Project/Brightstack/Menu/Edit/Copy=Copy", kCommand_Copy, {KeyCode::C, kCtrl}, {}},
        {"$$$/Project/Brightstack/Menu/Edit/Paste=Paste", kCommand_Paste, {KeyCode::V, kCtrl}, {}},
        {"$$$/Project/Brightstack/Menu/Edit/Clear=Clear", kCommand_Clear, {KeyCode::Backspace, {}}, {}},
        Separator(),
        {"$$$/Project/Brightstack/Menu/Edit/SelectAll=Select All", kCommand_SelectAll, {KeyCode::A, kCtrl}, {}},
    };
    AddItems(*this, items);
}
CPiEditMenu::~CPiEditMenu() {
    DisposeItems();
}

CPiImageMenu::CPiImageMenu() : CMenu("$$$/Project/Brightstack/Menu/Image/Title=Image", kMenu_BarImage, MenuOptions{}) {}
CPiImageMenu::~CPiImageMenu() {
    DisposeItems();
}

CPiLayerMenu::CPiLayerMenu() : CMenu("$$$/Project/Brightstack/Menu/Layer/Title=Layer", kMenu_BarLayer, MenuOptions{}) {}
CPiLayerMenu::~CPiLayerMenu() {
    DisposeItems();
}

CPiTypeMenu::CPiTypeMenu() : CMenu("$$$/Project/Brightstack/Menu/Type/Title=Type", kMenu_BarType, MenuOptions{}) {}
CPiTypeMenu::~CPiTypeMenu() {
    DisposeItems();
}

CPiSelectMenu::CPiSelectMenu()
    : CMenu("$$$/Project/Brightstack/Menu/Select/Title=Select", kMenu_BarSelect, MenuOptions{}) {}
CPiSelectMenu::~CPiSelectMenu() {
    DisposeItems();
}

CPiFilterMenu::CPiFilterMenu()
    : CMenu("$$$/Project/Brightstack/Menu/Filter/Title=Filter", kMenu_BarFilter, MenuOptions{}) {}
CPiFilterMenu::~CPiFilterMenu() {
    DisposeItems();
}

CPi3DMenu::CPi3DMenu() : CMenu("$$$/Project/Brightstack/Menu/3D/Title=3D", kMenu_Bar3D, MenuOptions{}) {}
CPi3DMenu::~CPi3DMenu() {
    DisposeItems();
}

CPiViewMenu::CPiViewMenu() : CMenu("$$$/Project/Brightstack/Menu/View/Title=View", kMenu_View, MenuOptions{}) {
    // DoMenu and DoCommand of the plug-in have a branch for each of these five commands; an item
    // added without one falls through to the base class. The two fit commands share Digit0 and
    // differ by Shift. FindZoomKey binds Plus, Minus and Digit1 as well, but not Digit0.
    const ItemSpec items[] = {
        {"$$$/Project/Brightstack/Menu/View/ZoomIn=Zoom In", kCommand_ZoomIn, {KeyCode::Plus, kCtrl}, {}},
        {"$$$/Project/Brightstack/Menu/View/ZoomOut=Zoom Out", kCommand_ZoomOut, {KeyCode::Minus, kCtrl}, {}},
        Separator(),
        {"$$$/Project/Brightstack/Menu/View/FitOnScreen=Fit on Screen",
         kCommand_FitOnScreen,
         {KeyCode::Digit0, kCtrl},
         {}},
        {"$$$/Project/Brightstack/Menu/View/FitInView=Fit in View",
         kCommand_FitInView,
         {KeyCode::Digit0, kCtrlShift},
         {}},
        {"$$$/Project/Brightstack/Menu/View/ActualPixels=Actual Pixels",
         kCommand_ActualPixels,
         {KeyCode::Digit1, kCtrl},
         {}},
    };
    AddItems(*this, items);
}
CPiViewMenu::~CPiViewMenu() {
    DisposeItems();
}

CPiWindowMenu::CPiWindowMenu()
    : CMenu("$$$/Project/Brightstack/Menu/Window/Title=Window", kMenu_Window, MenuOptions{}) {}
CPiWindowMenu::~CPiWindowMenu() {
    DisposeItems();
}

CPiHelpMenu::CPiHelpMenu() : CMenu("$$$/Project/Brightstack/Menu/Help/Title=Help", kMenu_Help, MenuOptions{}) {
    // Added directly, without a table, because it is a single item and has no key. The plug-in's
    // DoCommand answers it with ShowAbout.
    Add<CCommandItem>("$$$/Project/Brightstack/Menu/Help/About=About Thing...", kCommand_About, MenuItemOptions{});
}
CPiHelpMenu::~CPiHelpMenu() {
    DisposeItems();
}

// The menu is made without defaults, so Load needs its own kItem_Enabled to be usable from the
// start, while the empty options of the other two leave them off.
PPresetControl::PPresetControl() : CMenu(kMenu_PresetFlyout, kMenu_NoDefaults) {
    const ItemSpec items[] = {
        {"$$$/Project/QH/PCMenuStr/Load=Load Preset...", kCommand_LoadPreset, {}, kItem_Enabled},
        {"$$$/Project/QH/PCMenuStr/Save=Save Preset...", kCommand_SavePreset, {}, {}},
        {"$$$/Project/QH/PCMenuStr/Delete=Delete Current Preset...", kCommand_DeleteCurrentPreset, {}, {}},
    };
    AddItems(*this, items);
}
PPresetControl::~PPresetControl() {
    DisposeItems();
}

PResponseMenu::PResponseMenu() : CMenu(kMenu_ResponseFlyout, kMenu_DefaultEnabled) {
    const ItemSpec items[] = {
        {"$$$/Project/QH/RCMenuStr/Auto=Auto Response Curve", kCommand_ResponseAuto, {}, kItem_Enabled},
        {"$$$/Project/QH/RCMenuStr/Load=Load Response Curve...", kCommand_ResponseLoad, {}, kItem_Enabled},
        {"$$$/Project/QH/RCMenuStr/Save=Save Response Curve...", kCommand_ResponseSave, {}, kItem_Enabled},
    };
    AddItems(*this, items);
}
PResponseMenu::~PResponseMenu() {
    DisposeItems();
}

namespace {

// Offsets into the zoom command block. The percentages take 0 to 7, and no item uses 8 to 14. The
// highest offset also ends the range that GetLastCommand reports, so an item placed above 17 needs
// that method changed too.
constexpr std::uint32_t kZoomActualPixels = 15;
constexpr std::uint32_t kZoomFitInView = 16;
constexpr std::uint32_t kZoomFitOnScreen = 17;

}  // namespace

PZoomMenu::PZoomMenu() : CMenu(kMenu_Zoom, kMenu_DefaultEnabled) {
    // Turns an offset into a command of the block. The percentage stands only in the text: 50% is
    // sent as offset 4, so an item may move within the menu as long as its offset goes with it.
    const auto step = [](const char* text, std::uint32_t offset) {
        return ItemSpec{text, kCommand_ZoomBlock.At(offset), {}, {}};
    };
    // Separators use up no offset: 66% has 5 and 100% has 6, though a separator stands between
    // them.
    const ItemSpec items[] = {
        step("$$$/Project/Zoom/Menu/6=6%", 0),
        step("$$$/Project/Zoom/Menu/12=12%", 1),
        step("$$$/Project/Zoom/Menu/25=25%", 2),
        step("$$$/Project/Zoom/Menu/33=33%", 3),
        step("$$$/Project/Zoom/Menu/50=50%", 4),
        step("$$$/Project/Zoom/Menu/66=66%", 5),
        Separator(),
        step("$$$/Project/Zoom/Menu/100=100%", 6),
        step("$$$/Project/Zoom/Menu/200=200%", 7),
        Separator(),
        step("$$$/Project/Zoom/Menu/Actual=Actual Pixels", kZoomActualPixels),
        step("$$$/Project/Zoom/Menu/FitView=Fit in View", kZoomFitInView),
        step("$$$/Project/Zoom/Menu/FitScreen=Fit on Screen", kZoomFitOnScreen),
    };
    AddItems(*this, items);
}
PZoomMenu::~PZoomMenu() {
    DisposeItems();
}

CObjID PZoomMenu::GetFirstCommand() {
    return kCommand_ZoomBlock.At(0);
}

CObjID PZoomMenu::GetLastCommand() {
    // The range also covers the unused offsets 8 to 14, so a command that lies within it need not
    // belong to an item.
    return kCommand_ZoomBlock.At(kZoomFitOnScreen);
}

}  // namespace Project
