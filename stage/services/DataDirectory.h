#pragma once
// Where a program keeps its files, by one rule for every backend and for the store. The
// program hands over its own name; the engine knows none.
//
// The rule: $<APP>_DATA_DIR when set and not empty, else $XDG_DATA_HOME/<app> when that
// is an absolute path, else $HOME/.local/share/<app> (the home from the password database
// when HOME is unset); empty when none can be found. <APP> is the name in upper case with
// every character other than a letter or digit turned into '_'. Nothing is created here.

#include <string>
#include <string_view>

namespace stage {

class DataDirectory {
public:
    DataDirectory() = delete;

    // The directory for the application named `app` (see above), or empty.
    static std::string forApp(std::string_view app);
    // The variable that moves it: "<APP>_DATA_DIR".
    static std::string overrideVariable(std::string_view app);
};

}  // namespace stage
