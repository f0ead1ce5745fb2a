/*
 * Records where the object stands at creation, for the Reset methods to put back later.
 */
#include "framework/base/mono_base.h"

namespace wd::Varnok {

void MonoBase::OnCreated() {
  trans = Owner();
  BeginPosition = Owner().Position();
  BeginLocalPosition = Owner().LocalPosition();
  BeginScale = Owner().LocalScale();
}

}  // namespace wd::Varnok
