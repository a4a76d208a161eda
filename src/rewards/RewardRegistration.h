#pragma once
// Registers the reward classes.
void registerRewardClasses();
