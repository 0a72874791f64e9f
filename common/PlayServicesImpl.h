#pragma once
// The game-services calls behind PlayServices: sign-in and its state through the SDK,
// availability through the game activity. Stateless; before the services exist,
// signIn does nothing and isSignIn answers false.

namespace zq {

class PlayServicesImpl {
public:
    void signIn();
    bool isSignIn() const;
    // The game activity's "isPlayServicesAvailable"; false when it cannot be asked.
    bool isAvailable() const;
    bool isInitialized() const { return true; }
};

}  // namespace zq
