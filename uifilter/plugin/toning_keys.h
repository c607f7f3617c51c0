#pragma once

#include "core/host_interface/toning_suite.h"

namespace Project {

class PActionDescriptor;

/// Adds the method and the settings that it uses, under the keys by which the host knows them.
void PutToningKeys(PActionDescriptor& descriptor, const Lumetra::ToningParams& params);

}  // namespace Project
