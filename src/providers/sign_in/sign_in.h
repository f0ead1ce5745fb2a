#pragma once

#include "engine/scene/event.h"
#include "providers/provider.h"

namespace wd {

/// The player's account with the platform's game services.
class SignIn : public Provider<SignIn> {
 public:
  virtual void Authenticate(Callback<bool /*isSignedIn*/> callback) = 0;
};

}  // namespace wd
