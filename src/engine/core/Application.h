#pragma once
// The running application: its platform and the request to quit.

namespace eng {

enum class Platform { Desktop, Android };

class Application {
public:
    Platform platform() const { return platform_; }
    void setPlatform(Platform p) { platform_ = p; }
    bool isAndroid() const { return platform_ == Platform::Android; }

    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    Platform platform_ = Platform::Desktop;
    bool quitRequested_ = false;
};

}  // namespace eng
