#pragma once
// The game's entry to the game services: sign-in, availability, and the stateless
// members for each service kind, among them the Amazon ads the menu uses. One instance,
// made on first use (from any thread) and kept until the process ends.

#include <memory>

#include "common/Achievements.h"
#include "common/AdsAmazon.h"
#include "common/AdsGoogleAdmob.h"
#include "common/CloudSave.h"
#include "common/Leaderboards.h"
#include "stage/base/RefCounted.h"

namespace zq {

class PlayServicesImpl;

class PlayServices : public stage::RefCounted {
public:
    static PlayServices* instance();

    void signIn();
    bool isSignIn() const;
    bool isAvailable() const;
    bool isInitialized() const;

    Leaderboards leaderboards;
    Achievements achievements;
    CloudSave cloudSave;
    AdsAmazon amazonAds;
    AdsGoogleAdmob admobAds;

private:
    PlayServices();
    ~PlayServices() override;

    std::unique_ptr<PlayServicesImpl> impl_;
};

}  // namespace zq
