#pragma once
// Values the bridge answers with off the device, read from assets/config/bridge.json so that
// a release can change them without touching code.

#include <string>

struct BridgeSettings {
    // The copyright holder shown in the start-up notice when no host says otherwise.
    std::string copyrightHolder;
    // The customer-service address the host's dialog shows.
    std::string serviceEmail;
};

// Read once per run; a missing or malformed file logs one error line and leaves the values empty.
const BridgeSettings& bridgeSettings();
