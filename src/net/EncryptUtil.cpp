/*
 * Passes text to the host's cipher functions with the key last given to setKey.
 */
#include "net/EncryptUtil.h"

#include "host/HostBridge.h"

namespace velmora {

std::string EncryptUtil::encrypt(const std::string& text)
{
    return encryptstr(m_Key, text);
}

std::string EncryptUtil::decrypt(const std::string& text)
{
    return decryptstr(m_Key, text);
}

} // namespace velmora
