#pragma once

#include "util/JsonFwd.h"

// The server's part in the six commands that matter offline.
namespace velmora {

class SqlConnection;

// Applies a request to the store, in one transaction, and to the player model; any other command changes nothing.
void mirrorOffline(SqlConnection& store, const JsonValue& request);

} // namespace velmora
