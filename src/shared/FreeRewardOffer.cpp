/*
 * Defines the one shared reference through which the offer is reached.
 */
#include "shared/FreeRewardOffer.h"

eng::Ref<FreeRewardOffer> FreeRewardOffer::live;
