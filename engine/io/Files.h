#pragma once

#include <optional>
#include <string>
#include <string_view>

// Assets and the writable folder. A relative path names an asset; doubled slashes are fine.
namespace engine::files {

// Both are set once, before the application launches; the writable folder is created.
void setAssetDirectory(const std::string& path);
bool setWritableDirectory(const std::string& path);

// Absolute, and ends in a slash.
const std::string& writableDirectory();

// The folder of the running program; absolute, and ends in a slash.
std::string programDirectory();

std::string fullPath(const std::string& path);
bool isFile(const std::string& path);
bool isDirectory(const std::string& path);

// Nothing when the file is missing, unreadable or absurdly large.
std::optional<std::string> read(const std::string& path);

// Replaces the file all at once, readable by its owner alone.
bool writeAtomically(const std::string& path, std::string_view bytes);

bool createDirectory(const std::string& path);

// Removes a file, or a folder with all that is in it.
bool remove(const std::string& path);

// True for a relative path that cannot lead out of the folder it is joined to.
bool staysInside(std::string_view path);

} // namespace engine::files
