#pragma once

#include <string>

namespace velmora {

// The host's string cipher with the game's key, as every request and answer passes through it.
class EncryptUtil {
public:
    static void setKey(const std::string& key) { m_Key = key; }
    static std::string encrypt(const std::string& text);
    static std::string decrypt(const std::string& text);

private:
    static inline std::string m_Key;
};

} // namespace velmora
