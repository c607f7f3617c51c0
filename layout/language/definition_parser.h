#pragma once

#include "layout/language/qel_hooks.h"
#include "layout/language/rapidpane_scope.h"
#include "layout/solver/view_proxy.h"

#include <string_view>

namespace Orvix {

/// Reads a whole layout text and gives its one top view, not yet solved. Each view is begun with the scope's
/// generator as soon as its header is read. Throws CQelError, and whatever the generator throws.
ViewProxy ParseDefinition(std::string_view text, CRapidpaneScope& root, QelHooks hooks = {});

}  // namespace Orvix
