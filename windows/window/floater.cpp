#include "windows/window/floater.h"

namespace Orvix {

CFloater::CFloater(CMessenger* owner, CViewBuildContext& context) : CWindow(owner, kWin_Palette, context) {}

CFloater::~CFloater() {
    Close();
}

}  // namespace Orvix
