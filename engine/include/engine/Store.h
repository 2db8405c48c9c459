#pragma once
// The key-value store: the game's only persistence. A key never written reads 0, false, 0.0 or "".
#include <map>
#include <string>
#include <variant>

namespace engine {

class Store {
public:
    virtual ~Store() = default;
    virtual int getInt(const std::string& key, int fallback = 0) = 0;
    virtual bool getBool(const std::string& key, bool fallback = false) = 0;
    virtual float getFloat(const std::string& key, float fallback = 0) = 0;
    virtual double getDouble(const std::string& key, double fallback = 0) = 0;
    virtual std::string getString(const std::string& key, const std::string& fallback = "") = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    virtual void setBool(const std::string& key, bool value) = 0;
    virtual void setFloat(const std::string& key, float value) = 0;
    virtual void setDouble(const std::string& key, double value) = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
    // Makes every write so far durable.
    virtual void flush() = 0;

    using Value = std::variant<int, bool, float, double, std::string>;
    // Every key with its stored value (dumps, tests).
    virtual std::map<std::string, Value> all() = 0;
};

// A store in memory only: the default until the platform installs the real one, and a test twin.
class MemoryStore : public Store {
public:
    int getInt(const std::string& key, int fallback = 0) override;
    bool getBool(const std::string& key, bool fallback = false) override;
    float getFloat(const std::string& key, float fallback = 0) override;
    double getDouble(const std::string& key, double fallback = 0) override;
    std::string getString(const std::string& key, const std::string& fallback = "") override;
    void setInt(const std::string& key, int value) override { values_[key] = value; }
    void setBool(const std::string& key, bool value) override { values_[key] = value; }
    void setFloat(const std::string& key, float value) override { values_[key] = value; }
    void setDouble(const std::string& key, double value) override { values_[key] = value; }
    void setString(const std::string& key, const std::string& value) override { values_[key] = value; }
    void flush() override { ++flushes_; }
    std::map<std::string, Value> all() override { return values_; }
    unsigned flushCount() const { return flushes_; }

private:
    std::map<std::string, Value> values_;
    unsigned flushes_ = 0;
};

} // namespace engine
