#pragma once
// Saving to the cloud: there is none on this platform, so both calls do nothing.

#include <string>

namespace zq {

class CloudSave {
public:
    void load(const std::string& key);
    void save(const std::string& key, const std::string& data);
};

}  // namespace zq
