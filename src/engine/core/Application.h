#pragma once
// The running application: its platform and the request to quit.

namespace eng {

// Android and Web run inside a host application that the game calls by method name (the
// activity, the page); on Desktop there is none.
enum class Platform { Desktop, Android, Web };

class Application {
public:
    Platform platform() const { return platform_; }
    void setPlatform(Platform p) { platform_ = p; }
    bool isAndroid() const { return platform_ == Platform::Android; }
    bool hasHostApplication() const { return platform_ != Platform::Desktop; }

    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    Platform platform_ = Platform::Desktop;
    bool quitRequested_ = false;
};

}  // namespace eng
