#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

// Stored key-value settings, kept in a file of the writable folder. A getter gives its fallback for a key that is
// absent or holds another type.
class Settings {
public:
    bool getBool(const std::string& key, bool fallback);
    int getInt(const std::string& key, int fallback);
    double getDouble(const std::string& key, double fallback);
    std::string getString(const std::string& key, const std::string& fallback = "");

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setDouble(const std::string& key, double value);
    void setString(const std::string& key, const std::string& value);

    // Writes the file when something has changed. The main loop also does this when it ends.
    void flush();

private:
    using Value = std::variant<bool, int, double, std::string>;

    // Reads the file on first use.
    std::map<std::string, Value>& values();
    bool parse(const std::string& xml);

    template <class T>
    T get(const std::string& key, const T& fallback);
    void set(const std::string& key, Value value);

    std::map<std::string, Value> m_Values;
    bool m_Loaded = false;
    bool m_Changed = false;
};

Settings& settings();

} // namespace engine
