#pragma once
// A marker that scenes may carry on their checkpoint groups; it has no fields and does nothing.

#include "engine/core/Behaviour.h"

namespace N904 {

class KVRT_CheckPointsSpawner : public eng::Behaviour {};

}  // namespace N904
