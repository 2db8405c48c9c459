#pragma once
// The key-value store: the game's only persistence. A key never written reads 0, false, 0.0 or "".
#include <map>
#include <string>
#include <utility>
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
    // Makes every write so far durable, unless a transaction is open (then its end does).
    void flush() {
        if (held_ == 0) commit();
    }
    // Between begin and the matching end, flushes are held back: the writes of one player action
    // (a price and what it buys) reach the file together when the outermost transaction ends,
    // and a kill before that keeps none of them. Nesting counts; see StoreTransaction.
    void beginTransaction() { ++held_; }
    void endTransaction() {
        if (held_ > 0 && --held_ == 0) commit();
    }
    bool inTransaction() const { return held_ > 0; }

    using Value = std::variant<int, bool, float, double, std::string>;
    // Every key with its stored value (dumps, tests).
    virtual std::map<std::string, Value> all() = 0;

protected:
    // Makes every write so far durable (one commit of the file).
    virtual void commit() = 0;

private:
    int held_ = 0;
};

// Scope of one player action's writes: begins a transaction, ends it when it goes out of scope
// (or at end(), so that the action's sound and display come after the commit).
class StoreTransaction {
public:
    explicit StoreTransaction(Store& store) : store_(&store) { store.beginTransaction(); }
    ~StoreTransaction() { end(); }
    StoreTransaction(const StoreTransaction&) = delete;
    StoreTransaction& operator=(const StoreTransaction&) = delete;
    void end() {
        if (store_) std::exchange(store_, nullptr)->endTransaction();
    }

private:
    Store* store_;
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
    std::map<std::string, Value> all() override { return values_; }
    // Commits so far (a flush inside a transaction is not one).
    unsigned flushCount() const { return flushes_; }

protected:
    void commit() override { ++flushes_; }

private:
    std::map<std::string, Value> values_;
    unsigned flushes_ = 0;
};

} // namespace engine
