#pragma once

namespace Orvix {

/// Whether a file or folder that is asked for is made on disk when it is not there.
enum class CreateMissing { No, Yes };

}  // namespace Orvix
