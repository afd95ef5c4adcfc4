#include "platform/resource_table.h"

namespace platform {
// The blank row gives the array an element, while the count of 0 marks it empty.
const ResourceEntry kBuiltinResources[] = {{"", "", nullptr, 0}};
const std::size_t kBuiltinResourceCount = 0;
}  // namespace platform
