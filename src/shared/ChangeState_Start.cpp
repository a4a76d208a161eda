/*
 * Reports the menu state, number 1, through an already awake bridge.
 */
#include "shared/ChangeState_Start.h"

#include "shared/Constant.h"

void ChangeState_Start::start() { Constant::instance->changeState(HostState::Menu); }
