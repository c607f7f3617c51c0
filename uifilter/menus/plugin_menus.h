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

// The menus of the bar, in bar order. Only Edit, View and Help have items.
class CPiFileMenu : public Orvix::CMenu {
public:
    explicit CPiFileMenu(Orvix::CMenuBar& bar);
    ~CPiFileMenu() override;
};
class CPiEditMenu : public Orvix::CMenu {
public:
    explicit CPiEditMenu(Orvix::CMenuBar& bar);
    ~CPiEditMenu() override;
};
class CPiImageMenu : public Orvix::CMenu {
public:
    explicit CPiImageMenu(Orvix::CMenuBar& bar);
    ~CPiImageMenu() override;
};
class CPiLayerMenu : public Orvix::CMenu {
public:
    explicit CPiLayerMenu(Orvix::CMenuBar& bar);
    ~CPiLayerMenu() override;
};
class CPiTypeMenu : public Orvix::CMenu {
public:
    explicit CPiTypeMenu(Orvix::CMenuBar& bar);
    ~CPiTypeMenu() override;
};
class CPiSelectMenu : public Orvix::CMenu {
public:
    explicit CPiSelectMenu(Orvix::CMenuBar& bar);
    ~CPiSelectMenu() override;
};
class CPiFilterMenu : public Orvix::CMenu {
public:
    explicit CPiFilterMenu(Orvix::CMenuBar& bar);
    ~CPiFilterMenu() override;
};
class CPi3DMenu : public Orvix::CMenu {
public:
    explicit CPi3DMenu(Orvix::CMenuBar& bar);
    ~CPi3DMenu() override;
};
class CPiViewMenu : public Orvix::CMenu {
public:
    explicit CPiViewMenu(Orvix::CMenuBar& bar);
    ~CPiViewMenu() override;
};
class CPiWindowMenu : public Orvix::CMenu {
public:
    explicit CPiWindowMenu(Orvix::CMenuBar& bar);
    ~CPiWindowMenu() override;
};
class CPiHelpMenu : public Orvix::CMenu {
public:
    explicit CPiHelpMenu(Orvix::CMenuBar& bar);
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
};

}  // namespace Project
