// The identifiers of the framework's own messages, views, menus and commands.
#pragma once

#include "core/ids/object_id.h"

namespace Orvix {

/// Registers every name below, so that a menu or command keeps its range even if a layout names it first.
void RegisterStandardIds();

inline constinit const CNamedId kMessage_WindowMove{IdKind::Object, "Orvix/Message/WindowMove"};
inline constinit const CNamedId kMessage_WindowResize{IdKind::Object, "Orvix/Message/WindowResize"};
inline constinit const CNamedId kMessage_PopupClosed{IdKind::Object, "Orvix/Message/PopupClosed"};
inline constinit const CNamedId kMessage_KeyDown{IdKind::Object, "Orvix/Message/KeyDown"};
inline constinit const CNamedId kMessage_KeyUp{IdKind::Object, "Orvix/Message/KeyUp"};
inline constinit const CNamedId kMessage_KeyChar{IdKind::Object, "Orvix/Message/KeyChar"};
inline constinit const CNamedId kMessage_KeyDeadChar{IdKind::Object, "Orvix/Message/KeyDeadChar"};
inline constinit const CNamedId kMessage_SysKeyDown{IdKind::Object, "Orvix/Message/SysKeyDown"};
inline constinit const CNamedId kMessage_SysKeyUp{IdKind::Object, "Orvix/Message/SysKeyUp"};
inline constinit const CNamedId kMessage_SysKeyChar{IdKind::Object, "Orvix/Message/SysKeyChar"};
inline constinit const CNamedId kMessage_SysKeyDeadChar{IdKind::Object, "Orvix/Message/SysKeyDeadChar"};
inline constinit const CNamedId kMessage_MouseDown{IdKind::Object, "Orvix/Message/MouseDown"};
inline constinit const CNamedId kMessage_MouseUp{IdKind::Object, "Orvix/Message/MouseUp"};
inline constinit const CNamedId kMessage_MouseMoved{IdKind::Object, "Orvix/Message/MouseMoved"};
inline constinit const CNamedId kMessage_DisposePane{IdKind::Object, "Orvix/Message/DisposePane"};
inline constinit const CNamedId kMessage_SizeBoxBegin{IdKind::Object, "orvix/message/sizeBoxBegin"};
inline constinit const CNamedId kMessage_SizeBoxEnd{IdKind::Object, "orvix/message/sizeBoxEnd"};

inline constinit const CNamedId kMouseButton_Primary{IdKind::Object, "Orvix/MouseButton/Primary"};
inline constinit const CNamedId kMouseButton_Context{IdKind::Object, "Orvix/MouseButton/Context"};
inline constinit const CNamedId kMouseButton_Tertiary{IdKind::Object, "Orvix/MouseButton/Tertiary"};
inline constinit const CNamedId kMouseButton_Backward{IdKind::Object, "Orvix/MouseButton/Backward"};
inline constinit const CNamedId kMouseButton_Forward{IdKind::Object, "Orvix/MouseButton/Forward"};

inline constinit const CNamedId kAlert_Ok{IdKind::Object, "Orvix/Alert/Ok"};
inline constinit const CNamedId kAlert_Cancel{IdKind::Object, "Orvix/Alert/Cancel"};
inline constinit const CNamedId kAlert_Other{IdKind::Object, "Orvix/Alert/Other"};
inline constinit const CNamedId kAlert_Other2{IdKind::Object, "Orvix/Alert/Other2"};
inline constinit const CNamedId kAlert_Prompt{IdKind::Object, "Orvix/Alert/Prompt"};
inline constinit const CNamedId kAlert_DoNotShowAgain{IdKind::Object, "Orvix/Alert/DNSA"};

// Other names of the same answers.
inline constexpr const CNamedId& kAlert_Yes = kAlert_Ok;
inline constexpr const CNamedId& kAlert_Retry = kAlert_Ok;
inline constexpr const CNamedId& kAlert_Abort = kAlert_Cancel;
inline constexpr const CNamedId& kAlert_No = kAlert_Other;
inline constexpr const CNamedId& kAlert_Ignore = kAlert_Other;

// The views that windows and controls make inside themselves.
inline constinit const CNamedId kId_WindowCloseBox{IdKind::Object, "Orvix/Window/CloseBox"};
inline constinit const CNamedId kId_WindowSizeBox{IdKind::Object, "Orvix/Window/SizeBox"};
inline constinit const CNamedId kId_ZoomProgressComboZoom{IdKind::Object, "Orvix/ZoomProgressCombo/Zoom"};
inline constinit const CNamedId kId_ZoomProgressComboProgress{IdKind::Object, "Orvix/ZoomProgressCombo/Progress"};
inline constinit const CNamedId kId_ZoomPanelIncButton{IdKind::Object, "Orvix/ZoomPanel/IncButton"};
inline constinit const CNamedId kId_ZoomPanelDecButton{IdKind::Object, "Orvix/ZoomPanel/DecButton"};
inline constinit const CNamedId kId_ComboBoxEdit{IdKind::Object, "Orvix/ComboBox/Edit"};
inline constinit const CNamedId kId_ComboBoxPopdown{IdKind::Object, "Orvix/ComboBox/Popdown"};
inline constinit const CNamedId kId_ComboPopdownScroller{IdKind::Object, "Orvix/ComboPopdown/Scroller"};
inline constinit const CNamedId kId_ComboPopdownSheet{IdKind::Object, "Orvix/ComboPopdown/Sheet"};
inline constinit const CNamedId kId_SheetEditField{IdKind::Object, "Orvix/Sheet/EditField"};
inline constinit const CNamedId kId_MDIFrameMDIPane{IdKind::Object, "Orvix/MDIFrame/MDIPane"};
inline constinit const CNamedId kId_DefaultOk{IdKind::Object, "orvix/default/ok"};
inline constinit const CNamedId kId_DefaultCancel{IdKind::Object, "orvix/default/cancel"};
inline constinit const CNamedId kId_PopupSliderPopup{IdKind::Object, "orvix/popupSlider/popup"};
inline constinit const CNamedId kId_EditSliderEdit{IdKind::Object, "orvix/editSlider/edit"};
inline constinit const CNamedId kId_EditSliderSlider{IdKind::Object, "orvix/editSlider/slider"};
inline constinit const CNamedId kId_EditPopupSliderEdit{IdKind::Object, "orvix/editPopupSlider/edit"};
inline constinit const CNamedId kId_EditPopupSliderPopup{IdKind::Object, "orvix/editPopupSlider/popup"};
inline constinit const CNamedId kId_ScrollerHorizontalBar{IdKind::Object, "Orvix/Scroller/HorizontalBar"};
inline constinit const CNamedId kId_ScrollerVerticalBar{IdKind::Object, "Orvix/Scroller/VerticalBar"};
inline constinit const CNamedId kId_ScrollerSizeBox{IdKind::Object, "Orvix/Scroller/SizeBox"};
inline constinit const CNamedId kId_DefaultToolSet{IdKind::Object, "orvix/tool/set/default"};
inline constinit const CNamedId kId_SliderPopupSlider{IdKind::Object, "orvix/sliderPopup/slider"};

inline constexpr std::uint32_t kTabIdCount = 100;
inline constinit const CNamedId kId_TabPane{IdKind::Object, "orvix/tab/pane", kTabIdCount};
inline constinit const CNamedId kId_TabDock{IdKind::Object, "orvix/tab/dock", kTabIdCount};
inline constinit const CNamedId kId_TabStack{IdKind::Object, "orvix/tab/stack", kTabIdCount};

inline constinit const CNamedId kMenu_Apple{IdKind::Menu, "orvix/menu/apple"};
inline constinit const CNamedId kMenu_File{IdKind::Menu, "orvix/menu/file"};
inline constinit const CNamedId kMenu_Edit{IdKind::Menu, "orvix/menu/edit"};
inline constinit const CNamedId kMenu_View{IdKind::Menu, "orvix/menu/view"};
inline constinit const CNamedId kMenu_Window{IdKind::Menu, "orvix/menu/window"};
inline constinit const CNamedId kMenu_Help{IdKind::Menu, "orvix/menu/help"};

inline constinit const CNamedId kCommand_AppleItems{IdKind::Command, "orvix/item/appleItems"};
inline constinit const CNamedId kCommand_About{IdKind::Command, "orvix/command/about"};
inline constinit const CNamedId kCommand_Help{IdKind::Command, "orvix/command/help"};
inline constinit const CNamedId kCommand_New{IdKind::Command, "orvix/command/new"};
inline constinit const CNamedId kCommand_Open{IdKind::Command, "orvix/command/open"};
inline constinit const CNamedId kCommand_Close{IdKind::Command, "orvix/command/close"};
inline constinit const CNamedId kCommand_Save{IdKind::Command, "orvix/command/save"};
inline constinit const CNamedId kCommand_SaveAs{IdKind::Command, "orvix/command/saveAs"};
inline constinit const CNamedId kCommand_SaveCopyAs{IdKind::Command, "orvix/command/saveCopyAs"};
inline constinit const CNamedId kCommand_Revert{IdKind::Command, "orvix/command/revert"};
inline constinit const CNamedId kCommand_Print{IdKind::Command, "orvix/command/print"};
inline constinit const CNamedId kCommand_PageSetup{IdKind::Command, "orvix/command/pageSetup"};
inline constinit const CNamedId kCommand_Quit{IdKind::Command, "orvix/command/quit"};
inline constinit const CNamedId kCommand_Undo{IdKind::Command, "orvix/command/undo"};
inline constinit const CNamedId kCommand_Redo{IdKind::Command, "orvix/command/redo"};
inline constinit const CNamedId kCommand_UndoRedo{IdKind::Command, "orvix/command/undoRedo"};
inline constinit const CNamedId kCommand_StepBackward{IdKind::Command, "orvix/command/stepBackward"};
inline constinit const CNamedId kCommand_StepForward{IdKind::Command, "orvix/command/stepForward"};
inline constinit const CNamedId kCommand_Cut{IdKind::Command, "orvix/command/cut"};
inline constinit const CNamedId kCommand_Copy{IdKind::Command, "orvix/command/copy"};
inline constinit const CNamedId kCommand_Paste{IdKind::Command, "orvix/command/paste"};
inline constinit const CNamedId kCommand_Clear{IdKind::Command, "orvix/command/clear"};
inline constinit const CNamedId kCommand_SelectAll{IdKind::Command, "orvix/command/selectAll"};
inline constinit const CNamedId kCommand_SelectNone{IdKind::Command, "orvix/command/selectNone"};
inline constinit const CNamedId kCommand_Preferences{IdKind::Command, "orvix/command/preferences"};

}  // namespace Orvix
