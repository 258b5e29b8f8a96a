/*
 * Keeps typed values in a map that is filled from settings.xml on first use and written back by
 * flush. The public getters and setters only pick the type; get and set reach the map through
 * values(), so that loading comes first. m_Changed links set with flush, which does nothing while
 * it is false. There is no lock, so calls from different threads must not overlap.
 */
#include "engine/io/Settings.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/io/Files.h"

#include <pugixml.hpp>

#include <cstdio>
#include <sstream>

namespace engine {
namespace {

// The file's element for each alternative of a value, in their order.
constexpr const char* kTypeNames[] = {"bool", "int", "double", "string"};

std::string settingsFile()
{
    return files::writableDirectory() + "settings.xml";
}

} // namespace

// No conversion takes place: a stored int 3 asked for as a double gives the fallback.
template <class T>
T Settings::get(const std::string& key, const T& fallback)
{
    const auto found = values().find(key);
    const T* value = found != m_Values.end() ? std::get_if<T>(&found->second) : nullptr;
    return value ? *value : fallback;
}

void Settings::set(const std::string& key, Value value)
{
    // A new entry starts out as false, so without the test of `added`, setting a new key to false
    // would look like no change.
    const auto [entry, added] = values().try_emplace(key);
    m_Changed |= added || entry->second != value;
    entry->second = std::move(value);
}

bool Settings::getBool(const std::string& key, bool fallback)
{
    return get(key, fallback);
}

int Settings::getInt(const std::string& key, int fallback)
{
    return get(key, fallback);
}

double Settings::getDouble(const std::string& key, double fallback)
{
    return get(key, fallback);
}

std::string Settings::getString(const std::string& key, const std::string& fallback)
{
    return get(key, fallback);
}

void Settings::setBool(const std::string& key, bool value)
{
    set(key, value);
}

void Settings::setInt(const std::string& key, int value)
{
    set(key, value);
}

void Settings::setDouble(const std::string& key, double value)
{
    set(key, value);
}

void Settings::setString(const std::string& key, const std::string& value)
{
    set(key, value);
}

void Settings::flush()
{
    if (!m_Changed)
        return;

    pugi::xml_document document;
    pugi::xml_node root = document.append_child("settings");
    for (const auto& [key, value] : m_Values) {
        // The element's name carries the type, as an int 5 and a string 5 have the same value
        // text.
        pugi::xml_node entry = root.append_child(kTypeNames[value.index()]);
        entry.append_attribute("key") = key.c_str();
        entry.append_attribute("value") = std::visit([](const auto& v) { return fmt::format("{}", v); }, value).c_str();
    }
    std::ostringstream xml;
    document.save(xml);
    // Stays true after a failed write, so that the next flush tries again.
    m_Changed = !files::writeAtomically(settingsFile(), xml.view());
}

std::map<std::string, Settings::Value>& Settings::values()
{
    if (std::exchange(m_Loaded, true))
        return m_Values;

    const std::string path = settingsFile();
    // A file that exists but cannot be read counts as damaged too. Moving it aside keeps the next
    // flush from overwriting it.
    if (files::isFile(path) && !parse(files::read(path).value_or(""))) {
        const std::string aside = path + ".damaged";
        std::rename(path.c_str(), aside.c_str());
        logWarning("the settings are damaged: using the defaults, and keeping the file as {}", aside);
    }
    return m_Values;
}

bool Settings::parse(const std::string& xml)
{
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size()) || !document.child("settings"))
        return false;

    for (const pugi::xml_node entry : document.child("settings")) {
        const pugi::xml_attribute text = entry.attribute("value");
        // The text is read as all four types, and the reading whose type matches the element's
        // name is kept: for an int element with the text 7, the second. Unknown elements are
        // skipped, and of a repeated key the last one stays.
        for (const Value& reading :
             {Value(text.as_bool()), Value(text.as_int()), Value(text.as_double()), Value(std::string(text.value()))}) {
            if (std::string_view(entry.name()) == kTypeNames[reading.index()])
                m_Values[entry.attribute("key").value()] = reading;
        }
    }
    return true;
}

Settings& settings()
{
    return *immortal<Settings>();
}

} // namespace engine
