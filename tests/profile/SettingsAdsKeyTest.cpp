// The ads application key: configuration in the store with the build's default, never a
// value of another form.

#include <gtest/gtest.h>

#include <string>

#include "profile/GameStore.h"
#include "profile/Settings.h"
#include "stage/headless/ScopedDataDir.h"

namespace {

// Gives each test an empty store, so a key set by one test cannot reach the next.
class SettingsAdsKeyTest : public ::testing::Test {
protected:
    stage::ScopedDataDir dataDir{poker::GameStore::kAppName};
};

// States the expected form independently of the code under test: the exact length, then only
// digits and lower-case a to f.
bool isKeyForm(const std::string& key) {
    if (key.size() != Settings::kAdsKeyLength) return false;
    for (char c : key)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

TEST_F(SettingsAdsKeyTest, ANewInstallationReadsTheBuildsKey) {
    EXPECT_EQ(Settings::getAdsKey(), Settings::kDefaultAdsKey);
    // The default has to pass the same form, because it is what a refused key falls back to.
    EXPECT_TRUE(isKeyForm(Settings::kDefaultAdsKey));
}

TEST_F(SettingsAdsKeyTest, AStoredKeyOfTheRightFormIsUsedAnyOtherReadsAsTheDefault) {
    const struct {
        const char* stored;
        bool used;
    } cases[] = {
        {"0123456789abcdef0123456789abcdef", true},
        {"0123456789ABCDEF0123456789ABCDEF", false},  // upper case
        {"0123456789abcdef0123456789abcde", false},   // 31 characters
        {"0123456789abcdef0123456789abcdef0", false}, // 33
        {"0123456789abcdeg0123456789abcdef", false},  // not hexadecimal
        {"", false},
    };
    // The cases share one store, so an accepted key is followed by refused ones; these must give
    // the default and not the key accepted before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Settings::setAdsKey(c.stored);
        // Both branches are strings, so the comparison is by content and not by pointer.
        EXPECT_EQ(Settings::getAdsKey(), c.used ? std::string(c.stored) : std::string(Settings::kDefaultAdsKey));
    }
}

}  // namespace
