// The plug-in's menus. None adds behaviour of its own: whoever receives their commands and menu messages decides
// what the items do.
#pragma once

#include "panes/menus/menu.h"
#include "panes/menus/menu_bar.h"

namespace Project {

/// Never shown: the table of key shortcuts that work while the merge dialog runs.
class PMenuBar : public Orvix::CMenuBar {
public:
    PMenuBar();
    ~PMenuBar() override;
};

// The menus of the bar, in bar order. Only Edit, View and Help have items. The bar makes and owns them.
class CPiFileMenu : public Orvix::CMenu {
public:
    CPiFileMenu();
    ~CPiFileMenu() override;
};
class CPiEditMenu : public Orvix::CMenu {
public:
    CPiEditMenu();
    ~CPiEditMenu() override;
};
class CPiImageMenu : public Orvix::CMenu {
public:
    CPiImageMenu();
    ~CPiImageMenu() override;
};
class CPiLayerMenu : public Orvix::CMenu {
public:
    CPiLayerMenu();
    ~CPiLayerMenu() override;
};
class CPiTypeMenu : public Orvix::CMenu {
public:
    CPiTypeMenu();
    ~CPiTypeMenu() override;
};
class CPiSelectMenu : public Orvix::CMenu {
public:
    CPiSelectMenu();
    ~CPiSelectMenu() override;
};
class CPiFilterMenu : public Orvix::CMenu {
public:
    CPiFilterMenu();
    ~CPiFilterMenu() override;
};
class CPi3DMenu : public Orvix::CMenu {
public:
    CPi3DMenu();
    ~CPi3DMenu() override;
};
class CPiViewMenu : public Orvix::CMenu {
public:
    CPiViewMenu();
    ~CPiViewMenu() override;
};
class CPiWindowMenu : public Orvix::CMenu {
public:
    CPiWindowMenu();
    ~CPiWindowMenu() override;
};
class CPiHelpMenu : public Orvix::CMenu {
public:
    CPiHelpMenu();
    ~CPiHelpMenu() override;
};

/// Load, save and delete toning presets. Save and Delete start disabled; the merge dialog enables them.
class PPresetControl : public Orvix::CMenu {
public:
    PPresetControl();
    ~PPresetControl() override;
};

/// Automatic, loaded or saved camera response curve.
class PResponseMenu : public Orvix::CMenu {
public:
    PResponseMenu();
    ~PResponseMenu() override;
};

/// The preview's zoom steps; each item's command is the zoom block's first number plus the item's offset.
class PZoomMenu : public Orvix::CMenu {
public:
    PZoomMenu();
    ~PZoomMenu() override;

    /// The commands of the first and the last item: a zoom command lies between them, both included.
    static Orvix::CObjID GetFirstCommand();
    static Orvix::CObjID GetLastCommand();
};

}  // namespace Project
