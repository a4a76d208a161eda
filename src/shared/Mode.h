#pragma once
// What a MyScript listens to: the trigger event (it shows itself on "ActivateObject") or the
// tip-popup event (it is the popup).

enum class Mode { None = 0, TipPopup = 1 };
