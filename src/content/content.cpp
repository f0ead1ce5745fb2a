#include "content/content.h"

namespace wd {

void RegisterContent() {}

}  // namespace wd
