/*
 * Passes a state number unchanged to the bridge, which must already exist.
 */
#include "shared/ChangeState.h"

#include "shared/Constant.h"

void ChangeState::ChangeState_(int i) { Constant::instance->changeState(i); }
