// Writes the C++ source of the programs' built-in resource table.
#pragma once

#include <string>
#include <vector>

#include "assets.h"

namespace assetgen {

std::string ResourceSource(const std::vector<Asset>& assets);

}  // namespace assetgen
