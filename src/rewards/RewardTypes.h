#pragma once
// Registers the reward classes.
void registerRewardTypes();
