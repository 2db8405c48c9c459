#pragma once
// Configuration that is not code: service addresses, ids and folders, from a file and the environment.
#include <map>
#include <string>

namespace engine {

class Settings {
public:
    // The value of a setting, or its documented default.
    std::string get(const std::string& name) const;
    void set(const std::string& name, std::string value) { values_[name] = std::move(value); }

private:
    std::map<std::string, std::string> values_;
};

} // namespace engine
